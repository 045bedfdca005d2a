#pragma once

namespace vorthane {

/// Set by `--write`: the catalog tests write what they find in place of comparing it with the files.
bool& writingCatalog();

}  // namespace vorthane
