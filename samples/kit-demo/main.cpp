/*
 * Shows a card whose button runs the kit example against the backend chosen on the command line.
 * The scene callback settles the address, makes the transport and then adds the RozObject that the
 * button calls. A click starts the example as a task, and ShowOutcome writes its ending on the
 * card.
 */
#include "common/sample_program.h"
#include "content/theme/controls.h"
#include "platform/backend/curl_transport.h"
#include "roz_object.h"

using namespace Vorne;

namespace {

// Says on the page how the example ended. Its error still ends it and reaches the log unhandled.
Task<> ShowOutcome(Task<> example, Handle<Text> outcome) {
  try {
    co_await example;
  } catch (const std::exception& error) {
    // The task may resume after the text is gone, so the handle is tested before use.
    if (outcome) outcome->SetText(std::string("It stopped: ") + error.what());
    throw;
  }
  if (outcome) outcome->SetText("It ran; the terminal shows what it found.");
}

void BuildScene(SceneObject& root, Samples::RozObject& demo) {
  using namespace Client;
  SceneObject& card = AddCard(AddBackdrop(root), "Card", Place::Center({1040, 900}));
  AddRibbon(card, Place::At(Anchor::kTop, {0, 60}, {700, 150}), "Kit demo");
  AddText(card, "Above", Place::Top(130, 180, 80),
          "Sends an event, tries to create a team and reads a leaderboard.", Theme::Paragraph());
  const Handle<Text> outcome =
      AddText(card, "Below", Place::Bottom(70, 250, 60), "The terminal shows what happens.",
              Theme::Paragraph(44, Anchor::kCenter, Theme::kSoftInk));
  // The text is captured as a handle but demo by reference, so demo has to outlive the button.
  AddButton(card, "Example", Place::Center({640, 180}), {.label = "Run the example"})
      .button.onClick.Add([&demo, outcome] { ShowOutcome(demo.ButtonClickedExample(), outcome); });
}

}  // namespace

int main(int argc, char** argv) {
  std::string backendFile;
  Samples::SampleProgram program("kit-demo", "every service of the game kit, wired as a game would");
  program.commandLine.AddText("--backend", "FILE",
                              "the backend to reach over HTTPS (plain HTTP on port 7350)", backendFile);

  // Declared out here so that it stays in place until Run has returned.
  std::optional<Nakama::CurlTransport> transport;
  return program.Run(argc, argv, [&](SceneObject& root) {
    // backendFile is filled by the parsing inside Run, so it can be read here but not before the
    // call.
    const Nakama::BackendAddress backend =
        backendFile.empty() ? Nakama::BackendAddress{"127.0.0.1", 7350, "your-server-key", ""}
                            : Nakama::BackendAddress::Load(backendFile);
    transport.emplace(backend.certificate);
    BuildScene(root, root.Add<Samples::RozObject>(backendFile.empty() ? "http" : "https", backend));
  });
}
