#pragma once
// sampleScript: a diagnostic logger placed in no scene. The device's identifier is personal
// data, so when it runs it writes only a shortened identifier, and only once.

#include <string>

#include "engine/core/component.h"

namespace game {

class sampleScript : public engine::Component {
  public:
    /// The first characters of an identifier followed by "…" (short ones are masked whole).
    static std::string shortened(const std::string& identifier);
    static void registerClass();

  protected:
    void onUpdate() override;

  private:
    bool logged_ = false;
};

}  // namespace game
