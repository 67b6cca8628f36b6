#pragma once
// The allocation kind of a native container: how long its memory is meant to live. The kind is recorded on the
// container for diagnostics; every kind is served by the same aligned heap.

namespace Engine {

enum class Allocator {
    None,       // no allocation; constructing a container with it is a programming error
    Temp,       // within one frame, on one thread
    TempJob,    // handed to jobs for a few frames
    Persistent, // as long as its owner keeps it
};

// Whether a new container's memory is zero-filled or left as it was.
enum class NativeArrayOptions { ClearMemory, UninitializedMemory };

} // namespace Engine
