#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Construction/BuildCatalogue.h"
#include "Engine/Component.h"
#include "Save/SaveGameData.h"
#include "Save/SaveGameJson.h"

namespace Tolvaran::Engine {
class Host;
}
namespace Tolvaran::Run {
class RunStateList;
}

namespace Tolvaran::Save {

// The one save slot of the game: writes the running game scene's systems into the save file,
// reads the file back into a pending record while a menu is shown, and applies that record
// once the game scene has started. One per host, kept across scene loads (the pending record
// must outlive the menu that queued it).
class SaveGameService : public Engine::Component {
public:
    static constexpr const char* SaveFileName = "savegame.json";
    static constexpr int kKeptBackups = 3;
    // No real save comes near this; a larger file is refused before it is read.
    static constexpr std::size_t kMaxSaveFileBytes = 32u * 1024u * 1024u;
    // A full 120 x 120 ship with its crew holds about 600,000 values.
    static constexpr std::size_t kMaxSaveValues = 3000000;

    // The host's service, made in the scene kept across loads when there is none yet.
    static SaveGameService& Ensure(Engine::Host& host);
    static SaveGameService* Instance(const Engine::Host& host);

    std::string SavePath() const;
    bool HasPendingLoad() const { return _pendingLoad.has_value(); }
    // The pending record was read from the save slot (not from a file named elsewhere).
    bool PendingIsFromSlot() const { return _pendingLoad.has_value() && _pendingFromSlot; }
    // The pending save's finished mark ("launched", "crewLost"), or empty.
    std::string PendingFinished() const { return _pendingLoad ? _pendingLoad->finished.value_or("") : ""; }
    // The pending save's entry of one run-state participant, or null when it has none.
    const Engine::Json* PendingRunState(const std::string& name) const;
    bool HasSaveFile() const;

    // Writes the scene's run, as its run-state list captures it, to the file. False with the
    // reason; the game and the earlier save are unchanged then.
    bool SaveFromScene(const Run::RunStateList& runState, std::string& error);
    // Reads and checks the file; on success it becomes the pending record and the run takes its
    // start configuration. False with the reason; nothing is pending or changed then.
    bool QueueLoadFromDisk(std::string& error);
    // Marks the slot's save as that of a run that ended ("launched" or "crewLost"): the same save
    // written again with the mark (the unmarked one becomes the latest backup). False with the
    // reason when there is no save or it cannot be read or written; the file is unchanged then.
    bool MarkSlotFinished(const std::string& outcome, std::string& error);
    // The mark of the slot's save: true with the outcome when its run has ended; false when
    // there is no save, it is unmarked, or it cannot be read (Continue then says why).
    bool SlotFinished(std::string& outcome);
    // The same for a save file anywhere (a headless run continuing a save); `day` is its day.
    bool QueueLoadFromFile(const std::string& path, std::string& error, int& day);
    // The same for a save's text already read.
    bool QueueLoadFromText(std::string text, std::string& error);
    // Puts the pending record into the scene through its run-state list and clears it.
    bool ApplyPendingToScene(Run::RunStateList& runState, std::string& error);
    void ClearPendingLoad() { _pendingLoad.reset(); }
    // Why the last apply failed part way, once (a run without a player stops on it); false when
    // no apply has failed since the last call.
    bool TakeApplyFailure(std::string& reason) {
        if (_applyFailure.empty()) return false;
        reason = std::move(_applyFailure);
        _applyFailure.clear();
        return true;
    }

    // The record a save of the scene would write, and its file text.
    static SaveGameData Capture(const Run::RunStateList& runState, const Engine::Host& host);
    static std::string ToFileText(const SaveGameData& data);
    // Reads a file's text into a record with the checks of a load.
    bool ParseFileText(std::string text, SaveGameData& out, std::string& reason);

    // Which build item ids are real; set by a scene that has the catalogue at hand. Without
    // it the service loads the catalogue once itself.
    std::function<bool(const std::string&)> isKnownItem;

    void Awake() override;
    void OnDestroy() override;

private:
    SaveLimits Limits();

    bool ReadSlot(SaveGameData& data, std::string& error);

    std::optional<SaveGameData> _pendingLoad;
    bool _pendingFromSlot = false;
    std::shared_ptr<Construction::BuildCatalogue> _catalogue;  // loaded for the item check when no scene hands one
    bool _isInstance = false;
    std::string _applyFailure;
};

}  // namespace Tolvaran::Save
