#pragma once
// What a load asks for: keywords that describe the game's context.
//
//   AdRequest request;
//   request.AddKeyword("orvex-admob");

#include <string>
#include <vector>

namespace sdk::mobileads {

class AdRequest {
  public:
    AdRequest& AddKeyword(std::string keyword) {
        keywords_.push_back(std::move(keyword));
        return *this;
    }
    const std::vector<std::string>& Keywords() const { return keywords_; }

  private:
    std::vector<std::string> keywords_;
};

}  // namespace sdk::mobileads
