#include "engine/core/interfaced.h"

HResult TInterfacedObjectEx::QueryInterface(const QUuid& iid, void** object) {
    *object = FindInterface(iid);
    if (!*object) return E_NOINTERFACE_;
    AddRef();
    return S_OK_;
}

std::uint32_t TInterfacedObjectEx::AddRef() { return ++refCount_; }

std::uint32_t TInterfacedObjectEx::Release() {
    const std::uint32_t left = --refCount_;
    if (left == 0) delete this;
    return left;
}

void* TInterfacedObjectEx::FindInterface(const QUuid& iid) {
    if (iid == IUnknown::IID) return static_cast<IUnknown*>(this);
    if (iid == IInternalObject::IID) return static_cast<IInternalObject*>(this);
    return nullptr;
}
