/*
 * Runs a load as one delayed sandbox step. The outcome is decided when load is called, and the
 * scheduled closure only turns it into a ledger entry and an answer.
 */
#include "sdk/mobileads/ad_loader.h"

#include "sdk/mobileads/test_units.h"
#include "sdk/sandbox/ad_sandbox.h"

namespace sdk::mobileads {

std::uint64_t AdLoader::load(AdFormat format, const std::string& unitId, const AdRequest& request,
                             Answer answer) {
    AdSandbox& sandbox = AdSandbox::instance();
    const LoadDecision d = sandbox.decideLoad(AdNetwork::MobileAds, format, unitId);
    ResponseInfo info(ResponseInfo::nextResponseId(), TestUnits::isTestUnit(unitId),
                      request.Keywords());
    const std::string refusal = TestUnits::refusal(unitId, format);
    // The closure copies the unit id, decision and response information, so the caller's
    // references may die before it runs.
    return sandbox.schedule(d.latency, [=, answer = std::move(answer)] {
        AdSandbox& s = AdSandbox::instance();
        std::optional<LoadAdError> error;
        // A refused unit wins over the fill decision: it gives code 1 even when d.fill is true.
        if (!refusal.empty())
            error = LoadAdError(1, refusal, info);
        else if (!d.fill)
            error = LoadAdError(d.error.code, d.error.message, info);
        s.record(error ? LedgerKind::NoFill : LedgerKind::Load, AdNetwork::MobileAds, format,
                 unitId, error ? error->GetMessage() : std::string());
        if (answer) answer(info, error);
    });
}

}  // namespace sdk::mobileads
