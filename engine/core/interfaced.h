#pragma once
// Reference-counted interfaces. Every interface that crosses a window, plug-in or module boundary
// derives virtually from IUnknown, carries its identity as `IID` and is held through IPtr.
// Implementations derive from TInterfacedObjectEx, which owns the count and answers
// QueryInterface through `FindInterface`.

#include <QUuid>
#include <atomic>
#include <cstdint>
#include <utility>

using HResult = std::int32_t;
inline constexpr HResult S_OK_ = 0;
inline constexpr HResult E_NOINTERFACE_ = static_cast<HResult>(0x80004002u);

class IUnknown {
public:
    static inline const QUuid IID{"{00000000-0000-0000-C000-000000000046}"};
    // Stores the interface `iid` of this object in *object (counted) and answers S_OK_, or stores
    // nullptr and answers E_NOINTERFACE_.
    virtual HResult QueryInterface(const QUuid& iid, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

// Holds one counted reference to an interface.
template <class T>
class IPtr {
public:
    IPtr() = default;
    IPtr(std::nullptr_t) {}
    // Takes a new reference to `raw`.
    explicit IPtr(T* raw) : raw_(raw) {
        if (raw_) raw_->AddRef();
    }
    IPtr(const IPtr& other) : IPtr(other.raw_) {}
    IPtr(IPtr&& other) noexcept : raw_(std::exchange(other.raw_, nullptr)) {}
    template <class U>
    IPtr(const IPtr<U>& other) : IPtr(static_cast<T*>(other.get())) {}
    ~IPtr() { reset(); }

    IPtr& operator=(IPtr other) noexcept {
        std::swap(raw_, other.raw_);
        return *this;
    }

    // Adopts a reference that the caller already owns (as QueryInterface hands out).
    static IPtr Adopt(T* raw) {
        IPtr result;
        result.raw_ = raw;
        return result;
    }

    void reset() {
        if (raw_) std::exchange(raw_, nullptr)->Release();
    }
    T* get() const { return raw_; }
    T* operator->() const { return raw_; }
    T& operator*() const { return *raw_; }
    explicit operator bool() const { return raw_ != nullptr; }
    friend bool operator==(const IPtr& a, const IPtr& b) { return a.raw_ == b.raw_; }

    // The interface U of the same object, or an empty pointer when it has none.
    template <class U>
    IPtr<U> Query() const {
        void* object = nullptr;
        if (!raw_ || raw_->QueryInterface(U::IID, &object) != S_OK_) return {};
        return IPtr<U>::Adopt(static_cast<U*>(object));
    }

private:
    T* raw_ = nullptr;
};

class TInterfacedObjectEx;

// Reaches the object behind an interface, for the parts of the system that need more than the
// interface offers.
class IInternalObject : public virtual IUnknown {
public:
    static inline const QUuid IID{"{0EE3DFAD-D116-4FA9-A27E-ED816E3FB504}"};
    virtual TInterfacedObjectEx* GetObject() = 0;
};

// Base of the engine's counted objects. A new object starts with no reference; the first IPtr
// that takes it keeps it alive, the last one to let go deletes it.
class TInterfacedObjectEx : public IInternalObject {
public:
    TInterfacedObjectEx() = default;
    TInterfacedObjectEx(const TInterfacedObjectEx&) = delete;
    TInterfacedObjectEx& operator=(const TInterfacedObjectEx&) = delete;

    HResult QueryInterface(const QUuid& iid, void** object) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;
    TInterfacedObjectEx* GetObject() override { return this; }

protected:
    ~TInterfacedObjectEx() override = default;
    // The interface `iid` of this object without a new reference, or nullptr. Derived classes
    // answer their own interfaces and pass the rest to their base.
    virtual void* FindInterface(const QUuid& iid);

private:
    std::atomic<std::uint32_t> refCount_{0};
};

// The object behind an interface as class T, or nullptr when it is not one.
template <class T, class I>
T* InternalObject(const IPtr<I>& intf) {
    IPtr<IInternalObject> internal = intf.template Query<IInternalObject>();
    return internal ? dynamic_cast<T*>(internal->GetObject()) : nullptr;
}

// Takes a first reference to a new object, so it is freed when the last holder lets go.
template <class T>
IPtr<T> MakeCounted(T* fresh) {
    return IPtr<T>(fresh);
}
