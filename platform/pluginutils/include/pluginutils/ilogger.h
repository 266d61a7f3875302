#pragma once
// The logger of the plug-in utility library as its users hold it: a level check and a
// line with its level, source file, line, the qualified name of the method that logs
// and a wide text.

#include <string>

namespace pluginutils {

class ILogger {
public:
    virtual ~ILogger();
    virtual bool isLevelEnabled(int level) const = 0;
    virtual void log(int level, const char* sourceFile, int line, const char* method,
                     const std::wstring& text) const = 0;
};

}  // namespace pluginutils
