#pragma once

#include <string>
#include <vector>

// The first column of what a query finds in the baked databases. Design tables go by their names,
// text tables by "texts.Name". list(x) makes a column of ids fit for json_each.
std::vector<std::string> QueryShipped(const std::string& sql);
