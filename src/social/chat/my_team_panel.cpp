#include "social/chat/my_team_panel.h"

#include "frame/startup/constants.h"
#include "frame/ui/general_popup.h"
#include "kit/backend/economy_nakama_system.h"
#include "platform/backend/api_error.h"
#include "platform/backend/log_failure.h"
#include "platform/backend/transport.h"
#include "social/chat/chat_content.h"
#include "social/social_services.h"
#include "social/teams/view_team_overlay.h"

namespace Vorne::Client {

using namespace Social;

namespace {

bool IsDonationExpired(Roz::IDonation& d) { return d.CurrentTime() > d.ExpireTime(); }
bool IsDonationClaimed(Roz::IDonation& d) { return d.Count() == d.ClaimCount() && d.Count() == d.MaxCount(); }
// The player's own full request stays until it is claimed.
bool IsDonationReachedMaximum(Roz::IDonation& d) {
  return d.Count() == d.MaxCount() && d.UserId != PlayerId();
}

// Null for someone who is not in the team.
const Nakama::ApiGroupUser* FindMember(const std::string& userId) {
  const auto member = Teams().TeamMembers().find(userId);
  return member == Teams().TeamMembers().end() ? nullptr : &member->second;
}

// The backend pays what is unclaimed, so a claim sent twice pays once. One whose reply was lost may have been
// paid: the wallet is read again either way.
Task<> Claim(std::string donationId) {
  std::exception_ptr lost;
  try {
    co_await Game().economyNakamaSystem->ClaimDonationsAsync({donationId});
  } catch (const Nakama::TransportException&) {
    lost = std::current_exception();
  }
  co_await RefreshAndAnnounceWallet();
  if (lost) std::rethrow_exception(lost);
}

}  // namespace

void MyTeamPanel::OnEnable() {
  _approvalRequests.ForgetAll();
  _refillRequests.ForgetAll();
  _userMessages.ForgetAll();
  WhileEnabled(viewButton->onClick, [this] { OnViewClick(); });
  WhileEnabled(chatButton->onClick, [this] { OnChatClick(); });
  WhileEnabled(refillButton->onClick, [this] { Nakama::LogFailure(OnRefillClick()); });
  WhileEnabled(nextRefillButton->RefillReady, [this] { OnNextRefillReady(); });
  WhileEnabled(inputField->onEndEdit, [this](const std::string& text) { OnSendMessage(text); });
  WhileEnabled(CustomEvents::Get().OnTeamsRefresh, [this] { OnRefresh(); });
  PoolTemplates();

  OnRefresh();
  // The list opens on the latest news, unless requests to join are waiting at its top.
  scrollRect->SetVerticalNormalizedPosition(Content().Object().GetInChildren<ChatRequestListItem>() ? 1 : 0);
  onEnabled = true;
}

void MyTeamPanel::OnDisable() {
  ClearContent();
  onEnabled = false;
}

void MyTeamPanel::PoolTemplates() {
  EnsurePool(PoolType::ChatMessageListItem, chatMessageListItemTemplate, 10);
  EnsurePool(PoolType::ChatRequestListItem, chatRequestListItemTemplate, 5);
  EnsurePool(PoolType::ChatRefillListItem, chatRefillListItemTemplate, 5);
}

void MyTeamPanel::OnRefresh() {
  // Between two refreshes the player may have been dropped by one team and accepted by another.
  teamNameText->SetText(Teams().Team()->Name);
  teamLogo->sprite = TeamLogo(Teams().Team()->Icon);
  ShowJoinRequests();
  ShowNewMessages();
  Nakama::LogFailure(ShowRefillTicketsHelpRequests());
  RemoveOldMessages();
}

void MyTeamPanel::OnViewClick() { ViewTeamOverlay::Show(Teams().Team()); }

Task<> MyTeamPanel::ScrollToBottom() {
  co_await NextFrame();
  scrollRect->SetVerticalNormalizedPosition(0);
}

void MyTeamPanel::FollowNewRows() {
  constexpr float kNearTheEnd = 60;
  const float travel = Content().Size().y - scrollRect->Object().Rectangle().Size().y;
  if (onEnabled && (travel <= 0 || scrollRect->VerticalNormalizedPosition() * travel < kNearTheEnd))
    ScrollToBottom();
}

// Requests to join.

void MyTeamPanel::ShowJoinRequests() {
  if (!Teams().IsSuperadmin() && !Teams().IsAdmin())
    return _approvalRequests.KeepIf([](const std::string&) { return false; });

  // "No" kicks, so a row must not outlive a request that another admin has approved.
  _approvalRequests.KeepOnly(Teams().JoinRequests(), [](const auto& request) { return request.User.Id; });
  for (const Nakama::ApiGroupUser& request : Teams().JoinRequests()) {
    const std::string& id = request.User.Id;
    if (_approvalRequests.Find(id)) continue;
    FollowNewRows();
    _approvalRequests.Take(id, Content()).Init(request.User, Teams().Team()->Id, [this, id](bool) {
      _approvalRequests.Forget(id);
    });
    Play(SoundType::TeamJoinRequestReceivedSFX);
  }
}

// Chat.

void MyTeamPanel::ShowNewMessages() {
  bool received = false;
  const auto& history = Teams().ChatHistory();
  for (auto message = history.rbegin(); message != history.rend(); ++message) {
    if (message->Code != 0) continue;
    if (ChatMessageListItem* bubble = _userMessages.Find(message->MessageId)) {
      if (message->SenderId == PlayerId()) bubble->ChannelMessage = *message;
    } else if (ReadChatText(*message)) {
      _userMessages.Take(message->MessageId, Content()).Init(*message);
      received = true;
    }
  }
  if (!received || !onEnabled) return;
  FollowNewRows();
  Play(SoundType::TeamMessageReceivedSFX);
}

void MyTeamPanel::RemoveOldMessages() {
  std::set<std::string> known = std::exchange(justSent_, {});
  for (Roz::IUserChannelMessage& message : Teams().ChatHistory()) known.insert(message.MessageId);
  _userMessages.KeepIf([&](const std::string& id) { return known.contains(id); });
}

void MyTeamPanel::OnChatClick() {
  inputField->Select();
  ScrollToBottom();
}

void MyTeamPanel::ShowUnreachable(bool shown) {
  if (unreachable->IsActiveSelf() == shown) return;
  unreachable->SetActive(shown);
  RectTransform& list = scrollRect->Object().Rectangle();
  list.SetOffsets(list.OffsetMin(),
                  list.OffsetMax() + Vec2(0, shown ? -unreachableHeight : unreachableHeight));
}

Task<> MyTeamPanel::OnSendMessage(std::string text) {
  if (text.empty()) co_return;
  inputField->SetText("");
  if (Input::Get().keyboard != KeyboardStatus::Done) co_return;

  std::string messageId;
  try {
    messageId =
        (co_await Teams().WriteChatMessageAsync(Teams().Team()->Id, MakeChatContent(PlayerId(), text)))
            .MessageId;
  } catch (const std::exception& error) {
    Logger().Warn(Describe(error));
    if (!IsAlive()) co_return;
    // Back into the input for another try, ahead of anything typed since.
    const std::string& typed = inputField->GetText();
    inputField->SetText(typed.empty() ? text : text + " " + typed);
    const bool refused = dynamic_cast<const Nakama::ApiResponseException*>(&error);
    ShowNotice({.message = refused
                               ? "Your message was not sent."
                               : "Your message was not sent.\nPlease check your connection and try again.",
                .size = {{1200, 600}}});
    co_return;
  }
  if (!IsActiveAndEnabled()) co_return;
  // A refresh may have brought the message before its acknowledgement.
  if (!_userMessages.Find(messageId)) _userMessages.Take(messageId, Content()).InitMyMessage(text);
  justSent_.insert(messageId);
  ScrollToBottom();
  Play(SoundType::TeamMessageSentSFX);
}

// Requests for tickets.

Task<> MyTeamPanel::ShowRefillTicketsHelpRequests() {
  const Roz::ById<Roz::Donation> donations =
      co_await Game().economyNakamaSystem->GetDonationsAsync(Game().teamNakamaSystem);
  if (!IsActiveAndEnabled()) co_return;

  // Nobody can give to someone who has left, and no listing would ever close that row.
  _refillRequests.KeepIf(FindMember);
  // A countdown whose timer went with the panel's last hiding has only a listed request to restart it.
  if (!donations.contains(PlayerId()) && !nextRefillButton->IsCounting()) OnNextRefillReady();

  for (const auto& [userId, d] : donations) {
    const bool own = userId == PlayerId();
    if (own) ShowNextRefillTimer(*d);
    ChatRefillListItem* row = _refillRequests.Find(userId);
    const Nakama::ApiGroupUser* member = FindMember(userId);
    const bool unclaimed = own && d->Count() > d->ClaimCount();
    if (IsDonationReachedMaximum(*d) || IsDonationExpired(*d) || IsDonationClaimed(*d)) {
      _refillRequests.Return(userId);
      // What was given while the player was away goes to them once the request is over.
      if (unclaimed && IsDonationExpired(*d)) co_await Routine(Claim(d->Id));
    } else if (row && unclaimed)
      co_await Routine(Claim(d->Id));
    else if (row && member)
      row->Init(*member, d);
    else if (member)
      InstantiateRefillListItem(d, *member);
  }
}

Task<> MyTeamPanel::OnRefillClick() {
  const auto work = asking_.TryBegin();
  if (!work) co_return;
  try {
    const Roz::DonationRef donation =
        co_await Game().economyNakamaSystem->RequestDonationAsync(Constants::DONATION_TEAM_HELP_TICKETS);
    if (donation && IsActiveAndEnabled()) {
      // The founder of a team is not listed as its member before the next refresh, which then adds the row.
      if (const Nakama::ApiGroupUser* player = FindMember(PlayerId()))
        InstantiateRefillListItem(donation, *player);
      ShowNextRefillTimer(*donation);
      ScrollToBottom();
    }
    co_await RefreshAndAnnounceWallet();
  } catch (const Nakama::ApiResponseException& error) {
    Logger().Error("Request donation failed: " + Describe(error));
    throw;
  }
}

void MyTeamPanel::InstantiateRefillListItem(const Roz::DonationRef& d,
                                            const Nakama::ApiGroupUser& groupUser) {
  FollowNewRows();
  _refillRequests.Take(d->UserId, Content()).Init(groupUser, d);
}

void MyTeamPanel::ShowNextRefillTimer(Roz::IDonation& d) {
  refillButton->Object().SetActive(false);
  nextRefillButton->SetTime(d.ExpireTime() - d.CurrentTime());
  nextRefillButton->Object().SetActive(true);
}

void MyTeamPanel::OnNextRefillReady() {
  refillButton->Object().SetActive(true);
  nextRefillButton->Object().SetActive(false);
}

}  // namespace Vorne::Client
