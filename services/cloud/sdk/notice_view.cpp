#include "services/cloud/sdk/notice_view.h"

#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(NoticeView);

void NoticeView::Show(const std::string& templatePath, std::function<void(bool)> onAnswer) {
  const auto view = Instantiate(LoadTemplate<NoticeView>(templatePath));
  const auto answer = [view, onAnswer = std::move(onAnswer)](bool isAccepted) {
    view->Owner().SetActive(false);
    view->Owner().Destroy();
    onAnswer(isAccepted);
  };
  view->_subscriptions += view->_accept->OnClick.Subscribe(std::bind_front(answer, true));
  if (view->_decline) view->_subscriptions += view->_decline->OnClick.Subscribe(std::bind_front(answer, false));
}

}  // namespace Zendra::Vantorra::Game
