#pragma once

#include <windows.h>
// Needs windows.h first.
#include <unknwn.h>

#include <cstddef>

/// MinGW's headers lack the UI Automation client. These are the few methods that we call, each by
/// its place in its interface, which COM fixes for good.
namespace tovali::platform::uia {

template <typename... Arguments>
struct Method {
  /// Counted from the first method after IUnknown's three.
  std::size_t index;

  HRESULT operator()(IUnknown* object, Arguments... arguments) const {
    using Function = HRESULT(STDMETHODCALLTYPE*)(IUnknown*, Arguments...);
    return (*reinterpret_cast<const Function* const*>(object))[3 + index](object, arguments...);
  }
};

inline constexpr CLSID kAutomationClass{
    0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
inline constexpr IID kAutomationInterface{
    0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};

inline constexpr int kTreeScopeSubtree = 7;
inline constexpr int kButtonControlType = 50000;
inline constexpr int kEditControlType = 50004;

// IUIAutomation
inline constexpr Method<HWND, IUnknown**> kElementFromHandle{3};
inline constexpr Method<IUnknown**> kCreateTrueCondition{18};

// IUIAutomationElement
inline constexpr Method<int, IUnknown*, IUnknown**> kFindAll{3};
inline constexpr Method<int*> kCurrentControlType{18};
inline constexpr Method<BSTR*> kCurrentName{20};
inline constexpr Method<BOOL*> kCurrentIsKeyboardFocusable{24};
inline constexpr Method<BSTR*> kCurrentAutomationId{26};
inline constexpr Method<BSTR*> kCurrentClassName{27};
inline constexpr Method<BOOL*> kCurrentIsOffscreen{35};
inline constexpr Method<RECT*> kCurrentBoundingRectangle{40};

// IUIAutomationElementArray
inline constexpr Method<int*> kLength{0};
inline constexpr Method<int, IUnknown**> kGetElement{1};

}  // namespace tovali::platform::uia
