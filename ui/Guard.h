#pragma once

#include "TApplication.h"

#include <QObject>
#include <exception>
#include <utility>

// Every event handler of the window runs through these, so that an exception it throws is shown
// in the application's error box right here and never unwinds through Qt's frames (Qt is built
// without exception support here); the event loop then goes on.

// Runs `handler()`; whatever it throws is shown in the error box.
template <typename Handler> void RunGuarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        TApplication::ShowException(std::current_exception());
    }
}

// Connects `signal` of `sender` to the handler `receiver->*handler()`, guarded.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)()) {
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { RunGuarded([&] { (receiver->*handler)(); }); });
}

// Connects `signal` of `sender` to a guarded call of `handler()`, for as long as `context` lives.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, const QObject* context,
                                       Handler handler) {
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)] { RunGuarded(handler); });
}
