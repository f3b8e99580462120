#pragma once

#include "engine/base/Event.h"
#include "engine/json/JsonMapper.h"
#include "engine/net/Http.h"
#include "net/requests/RequestAddress.h"

#include <any>

struct RequestError {
    RequestAddress Address;
    TypeId ResultType;
    /// The HTTP status; 0 when no answer arrived.
    int64_t Code = 0;
    std::string Message;

    /// What a request without an error handler does.
    void LogUnhandled() const;
};

/// A request as the road sees it, whatever the type of its result.
struct AnyServerRequest {
    HttpHeaders Headers;
    std::string Body;
    /// Off for a sender that repeats a failed request itself.
    bool Resend = true;

    TypeId ResultType;
    /// May throw, which fails the request.
    std::function<std::any(const HttpResponse&)> MapResponse;
    std::function<void(const std::any&)> CompletedHandler = [](const std::any&) {};
    std::function<void(const RequestError&)> ErrorHandler = &RequestError::LogUnhandled;
};

/// What to upload, how the answer becomes a `T`, and who hears the outcome. `IServer` has an example.
///
/// A handler is a method of `owner` or a lambda, may leave out its argument, and is not called after its owner.
template <class T>
class ServerRequest : public AnyServerRequest {
public:
    template <class Mapping>
    ServerRequest(std::string body, Mapping map) {
        Body = std::move(body);
        ResultType = TypeId::Of<T>();
        MapResponse = [map = std::move(map)](const HttpResponse& answer) { return std::make_any<T>(map(answer)); };
    }

    ServerRequest& AddHeader(std::string name, std::string value) {
        Headers.Set(std::move(name), std::move(value));
        return *this;
    }

    /// The handler takes a `const T&`.
    template <class O, class Handler>
    ServerRequest& OnRequestCompleted(O* owner, Handler handler) {
        CompletedHandler = [call = WeakCallback<const T&>(owner, std::move(handler))](const std::any& result) {
            call(std::any_cast<const T&>(result));
        };
        return *this;
    }

    /// The handler takes a `const RequestError&`. It hears every failed attempt, and once more when resending stops.
    template <class O, class Handler>
    ServerRequest& OnRequestError(O* owner, Handler handler) {
        ErrorHandler = WeakCallback<const RequestError&>(owner, std::move(handler));
        return *this;
    }
};

/// Uploads JSON text, and reads the answer as a `T`, which is anything with a JSON form.
template <class T>
struct UploadRequest : ServerRequest<T> {
    explicit UploadRequest(std::string uploadJson)
        : ServerRequest<T>(std::move(uploadJson), [](const HttpResponse& answer) {
              // An answer of the wrong shape would pass for an empty one, and replace what the game holds.
              T result{};
              if (!ReadJson(Json::Parse(answer.Body), result))
                  throw JsonError("The answer has the wrong shape");
              return result;
          }) {}
};

template <class T>
struct DownloadObjectRequest : UploadRequest<T> {
    DownloadObjectRequest() : UploadRequest<T>("") {}
};

/// Uploads a record or a `Json`, and reads the answer as a `T`.
template <class T>
struct UploadAndDownloadObjectRequest : UploadRequest<T> {
    template <class Value>
    explicit UploadAndDownloadObjectRequest(const Value& value) : UploadRequest<T>(ToJson(value).ToText()) {}
};

/// Its result is the HTTP status, even one of failure.
struct UploadTextRequest : ServerRequest<int64_t> {
    explicit UploadTextRequest(std::string text)
        : ServerRequest(std::move(text), [](const HttpResponse& answer) { return answer.Status; }) {}
};

struct UploadObjectRequest : UploadTextRequest {
    template <class Value>
    explicit UploadObjectRequest(const Value& value) : UploadTextRequest(ToJson(value).ToText()) {}
};

/// For an answer that is wrapped as {"Result": ...}. An empty answer gives nothing.
template <class T>
struct NativeJsonRequest : ServerRequest<std::optional<T>> {
    explicit NativeJsonRequest(std::string uploadJson)
        : ServerRequest<std::optional<T>>(std::move(uploadJson), [](const HttpResponse& answer) {
              return FromJson<std::optional<T>>(answer.Body.empty() ? Json() : Json::Parse(answer.Body)["Result"]);
          }) {}
};
