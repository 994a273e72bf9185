/*
 * Runs HTTP requests on one curl multi handle and reports each outcome through a callback. Every
 * request is an entry keyed by its id: it holds a transfer while curl works on it, then a result
 * until delivery. Poll advances curl, moves completed transfers to the finished list and calls
 * back from there, while redirects replace the transfer inside the same entry. Requests that
 * cannot start join the same list, so callers see failures the same way. A shared alive flag lets
 * code on the stack notice that a callback destroyed the client.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/net/http_transfer.h"

namespace engine {
namespace {

// libcurl wants one global initialisation per process before any handle exists; it is never undone, since
// other parts of the process may still use curl at exit.
bool InitialiseCurlOnce() {
    static std::once_flag once;
    static bool ready = false;
    // A failed initialisation is not retried: later clients just read the stored answer.
    std::call_once(once, [] {
        const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
        ready = result == CURLE_OK;
        if (!ready) {
            Log::Critical(std::string(HttpClient::kTypeName) + ": curl could not be initialised: " +
                          curl_easy_strerror(result));
        }
    });
    return ready;
}

std::string Prefix(HttpClient::RequestId id) {
    return std::string(HttpClient::kTypeName) + ": request " + std::to_string(id);
}

HttpResponse Refused(std::string error) {
    HttpResponse response;
    response.status = HttpStatus::ConnectionError;
    response.error = std::move(error);
    return response;
}

}  // namespace

// Holds all state behind the public class, which only forwards to it. An id in finished_ whose
// entry still exists always has a result; one without an entry was cancelled.
class HttpClient::Impl {
public:
    explicit Impl(std::size_t maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {
        if (InitialiseCurlOnce()) multi_ = curl_multi_init();
        if (multi_ == nullptr) Log::Error(std::string(kTypeName) + ": no HTTP available; every request will fail");
    }

    ~Impl() {
        *alive_ = false;
        // Easy handles have to leave the multi handle before either is cleaned up, so entries are
        // detached first.
        for (auto& [id, entry] : entries_) Detach(entry);
        entries_.clear();
        if (multi_ != nullptr) curl_multi_cleanup(multi_);
    }

    // Uses up an id even when the request is refused. The refusal is stored as a result for the
    // next Poll, so the callback never runs inside Send.
    RequestId Send(HttpRequest request, Callback onDone) {
        const RequestId id = nextId_++;
        Entry entry{std::move(onDone), nullptr, std::nullopt};
        std::string error;
        if (multi_ == nullptr) {
            error = "curl is not available";
        } else if (auto transfer = HttpTransfer::Create(id, std::move(request), maxBodyBytes_, error)) {
            const CURLMcode added = curl_multi_add_handle(multi_, transfer->Handle());
            if (added == CURLM_OK) {
                entry.transfer = std::move(transfer);
            } else {
                error = std::string("curl could not start the transfer: ") + curl_multi_strerror(added);
            }
        }
        if (!error.empty()) {
            Log::Error(Prefix(id) + " was not sent: " + error);
            entry.result = Refused(std::move(error));
            finished_.push_back(id);
        }
        entries_.emplace(id, std::move(entry));
        // Gets the transfer going without waiting for Poll. Completion is not collected here, so
        // no callback can run.
        if (entries_.at(id).transfer) Perform();
        return id;
    }

    void Poll() {
        Perform();
        Collect();
        Deliver();
    }

    // Returns false from within the request's own callback, because Deliver erases the entry
    // before calling it.
    bool Cancel(RequestId id) {
        const auto found = entries_.find(id);
        if (found == entries_.end()) return false;
        Detach(found->second);
        entries_.erase(found);  // an id already in finished_ is skipped at delivery
        return true;
    }

    std::size_t InFlight() const { return entries_.size(); }
    bool IsPending(RequestId id) const { return entries_.contains(id); }

    bool Drain(double maxSeconds) {
        using Clock = std::chrono::steady_clock;
        // NaN and infinity become 0, and the cap of one day keeps the conversion to clock ticks
        // from overflowing. Even with 0, one Poll still takes place.
        const double limit = std::isfinite(maxSeconds) ? std::clamp(maxSeconds, 0.0, 24.0 * 60.0 * 60.0) : 0.0;
        const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(limit));
        const auto alive = alive_;  // a callback may destroy the client
        while (true) {
            Poll();
            // Must come before any member is read, since the Poll above may have destroyed this
            // object.
            if (!*alive) return false;
            if (entries_.empty()) return true;
            const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (remaining.count() <= 0) return false;
            // A callback may have sent a request that was refused at once; it is ready for
            // delivery, so sleeping would only delay it.
            if (!finished_.empty() || multi_ == nullptr) continue;
            // Sleeps at most 50 ms per round, or less near the deadline: with 20 ms left it waits
            // up to 20. Socket activity ends the wait sooner.
            const int waitMs = static_cast<int>(std::clamp<long long>(remaining.count(), 1, 50));
            curl_multi_poll(multi_, nullptr, 0, waitMs, nullptr);
        }
    }

private:
    struct Entry {
        Callback onDone;
        std::unique_ptr<HttpTransfer> transfer;  // set while curl runs it
        std::optional<HttpResponse> result;      // set once finished, until delivered
    };

    void Perform() {
        if (multi_ == nullptr) return;
        int running = 0;
        const CURLMcode code = curl_multi_perform(multi_, &running);
        if (code != CURLM_OK) Log::Error(std::string(kTypeName) + ": curl failed: " + curl_multi_strerror(code));
    }

    // Moves curl's finished transfers to finished_, in the order curl reports them.
    void Collect() {
        if (multi_ == nullptr) return;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpTransfer* transfer = HttpTransfer::FromHandle(message->easy_handle);
            const CURLcode result = message->data.result;  // message is invalid once the handle is removed
            const auto found = transfer != nullptr ? entries_.find(transfer->Id()) : entries_.end();
            if (found == entries_.end()) continue;
            Entry& entry = found->second;
            HttpResponse response = transfer->Finish(result);
            if (!transfer->RedirectUrl().empty()) {
                std::string refusal;
                // The next hop is made from the old transfer, so this has to precede the Detach
                // that destroys it.
                std::unique_ptr<HttpTransfer> next = transfer->FollowRedirect(refusal);
                Detach(entry);
                if (next && curl_multi_add_handle(multi_, next->Handle()) == CURLM_OK) {
                    // The entry and its id stay the same, so the request remains pending and can
                    // be cancelled across hops.
                    entry.transfer = std::move(next);
                    continue;
                }
                if (refusal.empty()) refusal = "curl could not start the redirect's transfer";
                response = Refused(std::move(refusal));
            }
            entry.result = std::move(response);
            Detach(entry);
            finished_.push_back(found->first);
        }
    }

    // Calls back from a snapshot, so callbacks can send, cancel or destroy the client meanwhile.
    void Deliver() {
        // Emptying finished_ first means that a request refused during a callback lands in the new
        // list and waits for a later Poll.
        const std::vector<RequestId> batch = std::exchange(finished_, {});
        const auto alive = alive_;
        for (const RequestId id : batch) {
            // Looked up afresh for each id, because an earlier callback in the batch may have
            // cancelled it.
            const auto found = entries_.find(id);
            if (found == entries_.end()) continue;
            // Callback and response move to locals and the entry goes before the call, so both
            // survive whatever the callback does to the client, and IsPending is already false
            // inside it.
            Callback onDone = std::move(found->second.onDone);
            const HttpResponse response = std::move(*found->second.result);
            entries_.erase(found);
            if (!onDone) continue;
            try {
                onDone(response);
            } catch (const std::exception& exception) {
                Log::Error(Prefix(id) + ": the completion callback threw: " + exception.what());
            } catch (...) {
                Log::Error(Prefix(id) + ": the completion callback threw");
            }
            // Reached after a throw as well. Once the client is gone only locals may be touched,
            // which is why the batch and the flag are local.
            if (!*alive) return;
        }
    }

    // Takes the handle out of curl before the transfer is destroyed; does nothing for an entry
    // without one.
    void Detach(Entry& entry) {
        if (entry.transfer && multi_ != nullptr) curl_multi_remove_handle(multi_, entry.transfer->Handle());
        entry.transfer.reset();
    }

    std::size_t maxBodyBytes_;
    // Null when curl is unavailable; Send then refuses everything, while Poll still delivers those
    // refusals.
    CURLM* multi_ = nullptr;
    RequestId nextId_ = 1;
    std::map<RequestId, Entry> entries_;
    std::vector<RequestId> finished_;
    // Shared so that Drain and Deliver can hold a copy that outlives this object.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

HttpClient::HttpClient(std::size_t maxBodyBytes) : impl_(std::make_unique<Impl>(maxBodyBytes)) {}
// Defined here because destroying the unique_ptr needs the complete Impl type.
HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback onDone) {
    return impl_->Send(std::move(request), std::move(onDone));
}
void HttpClient::Poll() { impl_->Poll(); }
bool HttpClient::Cancel(RequestId id) { return impl_->Cancel(id); }
std::size_t HttpClient::InFlight() const { return impl_->InFlight(); }
bool HttpClient::IsPending(RequestId id) const { return impl_->IsPending(id); }
bool HttpClient::Drain(double maxSeconds) { return impl_->Drain(maxSeconds); }

}  // namespace engine
