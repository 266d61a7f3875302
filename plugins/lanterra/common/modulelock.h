#pragma once
// One unit of the library's module lock count, held from this object's making to its
// destruction; each copy holds a unit of its own. A step that the plug-in leaves on the UI
// queue carries one, so the library answers that it cannot be unloaded while its code is
// still queued, and unloads only once the step has run or been dropped.

class ModuleLock {
public:
    ModuleLock();
    ModuleLock(const ModuleLock&);
    // Both hold their own unit already: the count stays.
    ModuleLock& operator=(const ModuleLock&) { return *this; }
    ~ModuleLock();
};
