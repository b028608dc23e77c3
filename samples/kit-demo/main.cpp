#include "common/sample_program.h"
#include "content/theme/controls.h"
#include "platform/backend/curl_transport.h"
#include "roz_object.h"

using namespace Vorne;

namespace {

void BuildScene(SceneObject& root, Samples::RozObject& demo) {
  using namespace Client;
  SceneObject& card = AddCard(AddBackdrop(root), "Card", Place::Center({1040, 900}));
  AddRibbon(card, Place::At(Anchor::kTop, {0, 60}, {700, 150}), "Kit demo");
  AddText(card, "Above", Place::Top(130, 180, 80),
          "Sends an event, tries to create a team and reads a leaderboard.", Theme::Paragraph());
  AddButton(card, "Example", Place::Center({640, 180}), {.label = "Run the example"})
      .button.onClick.Add([&demo] { demo.ButtonClickedExample(); });
  AddText(card, "Below", Place::Bottom(130, 140, 80), "The terminal shows what happens.",
          Theme::Paragraph(48, Anchor::kCenter, Theme::kSoftInk));
}

}  // namespace

int main(int argc, char** argv) {
  std::string backendFile;
  Samples::SampleProgram program("kit-demo", "every service of the game kit, wired as a game would");
  program.commandLine.AddText("--backend", "FILE",
                              "the backend to reach over HTTPS (plain HTTP on port 7350)", backendFile);

  std::optional<Nakama::CurlTransport> transport;
  return program.Run(argc, argv, [&](SceneObject& root) {
    const Nakama::BackendAddress backend =
        backendFile.empty() ? Nakama::BackendAddress{"127.0.0.1", 7350, "your-server-key", ""}
                            : Nakama::BackendAddress::Load(backendFile);
    transport.emplace(backend.certificate);
    BuildScene(root, root.Add<Samples::RozObject>(backendFile.empty() ? "http" : "https", backend));
  });
}
