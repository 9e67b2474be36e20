/*
 * Polls the settings store for failing saves and, when one is found, opens a message dialog in the
 * player's language. The check runs at intervals and gives up early while saves work, while there
 * is no session map, once the notice was shown, or when no dialog component sits on the same
 * object. The mark in the session map is set after the panel was really made, so an attempt that
 * fails is repeated at a later check.
 */
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/SaveFailureNotice.h"

#include <array>
#include <utility>

#include "Scripts/InMemoryMap.h"
#include "ZorvLib/Lib/Helper/QuitGame.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

// The text table has no row for this, and its rows are fixed: the notice carries its own sixteen languages.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> MESSAGES = {{
    {"EN", "Your progress can't be saved right now. Please free up some storage space; the game keeps trying."},
    {"FR", "Votre progression ne peut pas être sauvegardée pour le moment. Libérez de l'espace de stockage ; le jeu "
           "continue d'essayer."},
    {"DE", "Dein Fortschritt kann gerade nicht gespeichert werden. Bitte gib Speicherplatz frei; das Spiel versucht "
           "es weiter."},
    {"IT", "Al momento i tuoi progressi non possono essere salvati. Libera spazio di archiviazione; il gioco continua "
           "a riprovare."},
    {"ZH", "目前无法保存你的进度。请释放一些存储空间，游戏会继续尝试。"},
    {"JA", "現在、進行状況を保存できません。ストレージの空き容量を増やしてください。ゲームは保存を試み続けます。"},
    {"KO", "지금은 진행 상황을 저장할 수 없습니다. 저장 공간을 확보해 주세요. 게임이 계속 다시 시도합니다."},
    {"TR", "İlerlemen şu anda kaydedilemiyor. Lütfen depolama alanı aç; oyun denemeye devam ediyor."},
    {"ES", "Ahora mismo no se puede guardar tu progreso. Libera espacio de almacenamiento; el juego lo sigue "
           "intentando."},
    {"PT", "Não é possível salvar seu progresso agora. Libere espaço de armazenamento; o jogo continua tentando."},
    {"RU", "Сейчас не удаётся сохранить ваш прогресс. Освободите место в памяти устройства; игра продолжает "
           "попытки."},
    {"NL", "Je voortgang kan nu niet worden opgeslagen. Maak opslagruimte vrij; het spel blijft het proberen."},
    {"DA", "Dit fremskridt kan ikke gemmes lige nu. Frigør lagerplads; spillet bliver ved med at prøve."},
    {"SV", "Dina framsteg kan inte sparas just nu. Frigör lagringsutrymme; spelet fortsätter att försöka."},
    {"NB", "Fremgangen din kan ikke lagres akkurat nå. Frigjør lagringsplass; spillet fortsetter å prøve."},
    {"FI", "Edistymistäsi ei voi tallentaa juuri nyt. Vapauta tallennustilaa; peli yrittää edelleen."},
}};

// Stands in when the text table is not there or its row is empty. The dialog makes no button for
// an empty label and this notice shows no close button, so without a label the player could not
// dismiss it.
constexpr std::string_view FALLBACK_OK = "OK";

}  // namespace

// The code is compared exactly, case included: "FR" finds the French row, while "fr" falls through
// to English.
std::string SaveFailureNotice::Message(std::string_view languageCode) {
    for (const auto& [code, text] : MESSAGES) {
        if (code == languageCode) return std::string(text);
    }
    // The first row doubles as the fallback, so English has to stay at the top of the table.
    return std::string(MESSAGES[0].second);
}

void SaveFailureNotice::Update() {
    // Set before the early returns, so that they all wait a full period: a check at 12.0 s puts
    // the next at 12.5 s. Real time keeps the checks going while game time is stopped.
    SleepUpdate(static_cast<double>(engine::Time::realtimeSinceStartup()) + CHECK_PERIOD);
    if (!engine::PlayerPrefs::SaveFailing()) return;
    InMemoryMap* session = InMemoryMap::Instance();
    if (session == nullptr || session->Get<bool>(SHOWN_KEY)) return;
    ZorvDialog* dialogs = gameObject()->GetComponent<ZorvDialog>();
    if (dialogs == nullptr) return;
    const bool hasTexts = TextStrings::HasInstance();
    const std::string language = hasTexts ? TextStrings::Instance()->LanguageCode : std::string("EN");
    std::string ok = hasTexts ? TextStrings::Get(Localization::rowIds::ID_OK) : std::string();
    if (ok.empty()) ok = FALLBACK_OK;
    // Play goes on under it: the store keeps what the player earns and writes it once it can. The game's own name
    // heads it, as it heads the exit dialog.
    if (dialogs->Show(Message(language), QuitGame::TITLE, {ok}, false, nullptr, nullptr, false) != nullptr) {
        session->Set(SHOWN_KEY, true);
    }
}
