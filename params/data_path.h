#pragma once

#include <filesystem>
#include <string>

namespace kelvox {

// The path under which the program reads a file or folder that it names
// relative to the working directory ("help1.txt", "./samples"): the name
// itself when it exists there; otherwise the same name below dataFolder (the
// data an installed program brings along) when it exists there; otherwise the
// name itself again, so that the failure names what the user looks for.
std::string DataPath(const std::string& name, const std::filesystem::path& dataFolder);

}  // namespace kelvox
