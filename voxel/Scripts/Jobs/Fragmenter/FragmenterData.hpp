#pragma once
// Common base of the fragmenters' settings records, so a request can carry any of them and a fragmenter can tell
// whether it was given its own kind.

namespace Krumbel {

struct FragmenterData {
    virtual ~FragmenterData() = default;
};

} // namespace Krumbel
