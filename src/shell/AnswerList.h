#pragma once
// One list per group of answer handlers feeds the group's interface, its routes and the test's
// recorder and path table. A group's list is a macro taking one entry macro:
//
//     #define MY_ANSWERS(X)
//         X("group/path", Done, "", PathComplete, Fail, PathFail)
//         X("", Body, "", OnlyAHandler, NoFail, _)
//
// (each line but the last ending in a backslash)
//
// Each entry: the path ("" for a handler whose route the module writes itself), the success kind
// and the body key it reads, the success handler, the fail kind and the fail handler. Success
// kinds: Done (), Body (the request body), RetBody (the answer's "ret" and the body), Flag (a bool
// of the body's key), Int (an int of the body's key), Items (the body's "items" list), None (no
// handler, or one the module routes itself). Fail kinds: Fail (the error type), FailBody (the type
// and the body), NoFail.
//
// The handlers run after the path's parser and the "global" block, on the first component of
// "SceneController" that implements the group's interface; a fail handler is given the error type.
// DH_ANSWER_INTERFACE makes the interface from the list; DH_ANSWER_ROUTE adds an entry's handlers
// to AnswerRoutes for the interface named `Group` in scope (the module sets the parser apart). A
// new path is one line of its group's list and its parser in the module.
#include <cstdint>
#include <string_view>

#include "data/json/JsonObjectCollection.h"
#include "data/json/JsonRead.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "shell/AnswerRoutes.h"

class AnswerList {
public:
    using Request = AnswerRoutes::Request;
    using Body = platform::JsonMap;
    using Ret = TovikJson::JsonObjectCollection;

    template <class T>
    static AnswerRoutes::Success Done(void (T::*call)()) { return AnswerRoutes::OnScene(call); }
    template <class T>
    static AnswerRoutes::Success WithBody(void (T::*call)(const Body&)) {
        return AnswerRoutes::OnScene<T>([call](T& target, Request& r) { (target.*call)(r.m_dData); });
    }
    template <class T>
    static AnswerRoutes::Success WithRetBody(void (T::*call)(const Ret&, const Body&)) {
        return AnswerRoutes::OnScene<T>(
            [call](T& target, Request& r) { (target.*call)(AnswerRoutes::Ret(r), r.m_dData); });
    }
    template <class T>
    static AnswerRoutes::Success WithFlag(void (T::*call)(bool), std::string_view key) {
        return AnswerRoutes::OnScene<T>([call, key](T& target, Request& r) {
            (target.*call)(TovikJson::JsonRead::Bool(r.m_dData, key).value_or(false));
        });
    }
    template <class T>
    static AnswerRoutes::Success WithInt(void (T::*call)(std::int32_t), std::string_view key) {
        return AnswerRoutes::OnScene<T>([call, key](T& target, Request& r) {
            (target.*call)(TovikJson::JsonRead::Int(r.m_dData, key).value_or(0));
        });
    }
    template <class T>
    static AnswerRoutes::Success WithItems(void (T::*call)(const platform::JsonList&)) {
        return AnswerRoutes::OnScene<T>([call](T& target, Request& r) {
            (target.*call)(TovikJson::JsonRead::List(r.m_dData, "items").value_or(platform::JsonList()));
        });
    }
    template <class T>
    static AnswerRoutes::Fail Failed(void (T::*call)(std::int32_t)) { return AnswerRoutes::OnSceneFail(call); }
    template <class T>
    static AnswerRoutes::Fail FailedWithBody(void (T::*call)(std::int32_t, const Body&)) {
        return AnswerRoutes::OnSceneFail<T>(
            [call](T& target, Request& r, std::int32_t failType) { (target.*call)(failType, r.m_dData); });
    }

    // The handlers of one entry; nothing for a handler-only entry (empty path).
    static void Route(std::string_view path, AnswerRoutes::Success success, AnswerRoutes::Fail fail) {
        if (path.empty()) return;
        if (success) AnswerRoutes::AddSuccess(path, std::move(success));
        if (fail) AnswerRoutes::AddFail(path, std::move(fail));
    }
};

#define DH_ANSWER_SIG_Done(name) virtual void name() = 0;
#define DH_ANSWER_SIG_Body(name) virtual void name(const platform::JsonMap& request) = 0;
#define DH_ANSWER_SIG_RetBody(name) \
    virtual void name(const TovikJson::JsonObjectCollection& data, const platform::JsonMap& request) = 0;
#define DH_ANSWER_SIG_Flag(name) virtual void name(bool value) = 0;
#define DH_ANSWER_SIG_Int(name) virtual void name(std::int32_t value) = 0;
#define DH_ANSWER_SIG_Items(name) virtual void name(const platform::JsonList& items) = 0;
#define DH_ANSWER_SIG_None(name)
#define DH_ANSWER_FAILSIG_Fail(name) virtual void name(std::int32_t failType) = 0;
#define DH_ANSWER_FAILSIG_FailBody(name) virtual void name(std::int32_t failType, const platform::JsonMap& request) = 0;
#define DH_ANSWER_FAILSIG_NoFail(name)

#define DH_ANSWER_DECLARE(path, kind, key, success, failKind, fail) \
    DH_ANSWER_SIG_##kind(success) DH_ANSWER_FAILSIG_##failKind(fail)

#define DH_ANSWER_ON_Done(name, key) AnswerList::Done(&Group::name)
#define DH_ANSWER_ON_Body(name, key) AnswerList::WithBody(&Group::name)
#define DH_ANSWER_ON_RetBody(name, key) AnswerList::WithRetBody(&Group::name)
#define DH_ANSWER_ON_Flag(name, key) AnswerList::WithFlag(&Group::name, key)
#define DH_ANSWER_ON_Int(name, key) AnswerList::WithInt(&Group::name, key)
#define DH_ANSWER_ON_Items(name, key) AnswerList::WithItems(&Group::name)
#define DH_ANSWER_ON_None(name, key) AnswerRoutes::Success()
#define DH_ANSWER_ONFAIL_Fail(name) AnswerList::Failed(&Group::name)
#define DH_ANSWER_ONFAIL_FailBody(name) AnswerList::FailedWithBody(&Group::name)
#define DH_ANSWER_ONFAIL_NoFail(name) AnswerRoutes::Fail()

#define DH_ANSWER_ROUTE(path, kind, key, success, failKind, fail) \
    AnswerList::Route(path, DH_ANSWER_ON_##kind(success, key), DH_ANSWER_ONFAIL_##failKind(fail));

#define DH_ANSWER_INTERFACE(Name, LIST)                                                         \
    class Name {                                                                                \
    public:                                                                                     \
        using Ret = TovikJson::JsonObjectCollection; /* the answer's "ret" (empty without) */ \
        using Body = platform::JsonMap;              /* the request body that was sent */      \
        virtual ~Name() = default;                                                              \
        LIST(DH_ANSWER_DECLARE)                                                                 \
    };
