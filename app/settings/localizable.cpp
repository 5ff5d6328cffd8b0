#include "app/settings/localizable.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// What AddRef and Release answer for an object whose life is not counted.
constexpr std::uint32_t kNotCounted = 0xFFFFFFFFu;

void LocalizeIfItCan(QWidget* widget) {
    auto* unknown = dynamic_cast<IUnknown*>(widget);
    void* localizable = nullptr;
    if (unknown && unknown->QueryInterface(ILocalizable::IID, &localizable) == S_OK_ && localizable)
        static_cast<ILocalizable*>(localizable)->Localize();
}

}  // namespace

HResult TLocalizableForm::QueryInterface(const QUuid& iid, void** object) {
    if (iid == ILocalizable::IID || iid == IUnknown::IID) {
        *object = static_cast<ILocalizable*>(this);
        return S_OK_;
    }
    *object = nullptr;
    return E_NOINTERFACE_;
}

std::uint32_t TLocalizableForm::AddRef() { return kNotCounted; }

std::uint32_t TLocalizableForm::Release() { return kNotCounted; }

void LocalizeForms() {
    QList<QPointer<QWidget>> forms;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->parentWidget() != nullptr) continue;
        forms.append(window);
        for (QWidget* inside : window->findChildren<QWidget*>()) forms.append(inside);
    }
    // A window's captions may make or free widgets; those freed on the way are passed over.
    for (const QPointer<QWidget>& form : forms)
        if (form) LocalizeIfItCan(form);
}
