#pragma once
// ILocalizable: a window that gives its captions their texts in the language in effect again,
// after a language switch. The main window and the windows shown in its tabs (results, code
// search, corrections) have it; the windows shown modally load their captions when they are
// created and do not.

#include "engine/core/interfaced.h"

class ILocalizable : public virtual IUnknown {
public:
    static inline const QUuid IID{"{312B2CE3-C7EF-4E6B-B19E-701F4DF01335}"};
    // Reloads every caption of the window from the numbered strings.
    virtual void Localize() = 0;
};

// The interfaces of a window. A window lives as long as its parent keeps it, so its references
// are not counted: AddRef and Release change nothing.
class TLocalizableForm : public ILocalizable {
public:
    HResult QueryInterface(const QUuid& iid, void** object) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;
};

// Calls ILocalizable::Localize on every window of the program that has it: each window without
// a parent, then every widget inside it in the order they were made. A widget whose query fails
// counts as one without it.
void LocalizeForms();
