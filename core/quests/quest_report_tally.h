#pragma once
// A running count of the quest progress reports received, per kind and currency selector, with the last one.
// Bounded: one entry per kind and currency. Tests and diagnostics read what the senders reported through it.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "core/design/quest_filters.h"
#include "library/request_record.h"

namespace gameplay {

class QuestReportTally {
public:
    void Add(const QuestReport& report) {
        Totals& totals = totals_[{report.Questtype, report.filters.resourceType}];
        ++totals.count;
        totals.amount += report.amount;
        reports_.Add(report);
    }
    const studio::RequestRecord<QuestReport>& Reports() const { return reports_; }
    // How many reports of `kind` came with the currency selector `resourceType` (none: without one), and the sum
    // of their amounts.
    int64_t ReportCount(QuestsTypes kind, std::optional<ResourceType> resourceType = {}) const {
        auto it = totals_.find({kind, resourceType});
        return it == totals_.end() ? 0 : it->second.count;
    }
    int64_t ReportedAmount(QuestsTypes kind, std::optional<ResourceType> resourceType = {}) const {
        auto it = totals_.find({kind, resourceType});
        return it == totals_.end() ? 0 : it->second.amount;
    }
    // All reports of `kind`, whatever their selectors.
    int64_t ReportCountOfKind(QuestsTypes kind) const {
        int64_t count = 0;
        for (const auto& [key, totals] : totals_)
            if (key.first == kind) count += totals.count;
        return count;
    }

private:
    struct Totals {
        int64_t count = 0;
        int64_t amount = 0;
    };
    studio::RequestRecord<QuestReport> reports_;
    std::map<std::pair<QuestsTypes, std::optional<ResourceType>>, Totals> totals_;
};

}  // namespace gameplay
