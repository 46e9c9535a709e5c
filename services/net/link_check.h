#pragma once
#include <string>
#include <vector>

// Links that come from outside documents open only when they are https: to one of the allowed hosts
// (compared without case, port ignored); a user name, a missing host, spaces or control characters
// refuse a link. Opening goes to the desktop directly, never through a shell.
bool IsAllowedLink(const std::string& url, const std::vector<std::string>& allowedHosts);

// The allowed hosts of a comma-separated setting value ("a.com, b.org").
std::vector<std::string> HostList(const std::string& value);

// Opens the link when it is allowed and there is a window; otherwise one log line says why not.
// True when it was handed to the desktop.
bool OpenAllowedLink(const std::string& url, const std::vector<std::string>& allowedHosts);
