/*
 * Keeps what the player has bought, in three static maps from an item to its stored amount, unlock
 * flag and price. Each map is built from a price list below, and its entries read their saved
 * state from the store as they are constructed. Queries answer from the maps alone, and unlocking
 * changes a map in memory. The save methods then write a whole table back and flush the store
 * once. Free items have no entry, so the queries for wizards and backgrounds deal with them
 * separately.
 */
#include <algorithm>

#include "platform/core/log.h"
#include "platform/storage/store.h"
#include "player/save_data.h"
#include "player/services/social_helper.h"

namespace rune {
namespace {

template <class Item>
using Table = std::map<Item, SaveData::SAVE_INFO>;

// Building the table also reads the store, because each entry's constructor looks up its own keys.
// The text is the prefix of those keys, so changing one would cut players off from what they had
// saved under it.
Table<SPELL> LoadSpells() {
    return {
        {SPELL::SLOW, {"sp_slow", 500}},        {SPELL::BOLT, {"sp_bolt", 2000}},
        {SPELL::LIFE, {"sp_life", 4000}},       {SPELL::TURRET, {"sp_turrets", 8000}},
        {SPELL::FROG, {"sp_frogs", 10000}},     {SPELL::FAST_FORWARD, {"sp_ff", 12000}},
        {SPELL::SPIKE, {"sp_spike", 15000}},    {SPELL::DRAGON, {"sp_dragon", 20000}},
        {SPELL::GUN_HAT, {"sp_gunhat", 20000}}, {SPELL::UNICORN, {"sp_unicorn", 30000}},
    };
}

Table<BACKGROUND> LoadBackgrounds() {
    return {
        {BACKGROUND::DRUMLOCK, {"bck_drumlock", 2000}},
        {BACKGROUND::JOUSTING, {"bck_jousting", 5000}},
        {BACKGROUND::BEANSTALK, {"bck_beanstalk", 10000}},
        {BACKGROUND::MAGMA, {"bck_magma", 20000}},
    };
}

Table<WIZARD> LoadWizards() {
    return {
        {WIZARD::WICKED_WITCH, {"wiz_wicked", 500}},
        {WIZARD::FAIRY, {"wiz_fairy", 1000}},
        {WIZARD::MERLIN, {"wiz_merlin", 2000}},
        {WIZARD::FORTUNE_TELLER, {"wiz_fortune", 2000}},
        {WIZARD::DRUID, {"wiz_druid", 3000}},
        {WIZARD::OWL, {"wiz_owl", 4000}},
        {WIZARD::TAVROL, {"wiz_tavrol", 5000}},
        {WIZARD::GENIE, {"wiz_genie", 5000}},
        {WIZARD::CAT_LADY, {"wiz_catlady", 6000}},
        {WIZARD::JINXED_CAT, {"wiz_jinxedcat", 7000}},
        {WIZARD::MAGICIAN, {"wiz_magician", 8000}},
        {WIZARD::LEPRECHAUN, {"wiz_leprechaun", 9000}},
        {WIZARD::INVIZIBLE, {"wiz_invizible", 10000}},
        {WIZARD::SHAMAN, {"wiz_shaman", 10000}},
        {WIZARD::MEDUSA, {"wiz_medusa", 15000}},
        {WIZARD::SKULL, {"wiz_skull", 20000}},
        {WIZARD::SHAOLIN_MONK, {"wiz_monk", 25000}},
        {WIZARD::WARLOCK, {"wiz_warlock", 30000}},
        {WIZARD::PSYCHIC, {"wiz_psychic", 40000}},
        {WIZARD::DRUMLOCK, {"wiz_drumlock", 50000}},
    };
}

const char* Word(bool flag) {
    return flag ? "True" : "False";
}

// Instantiated for wizards and backgrounds only, whose enums must both have CLASSIC and RANDOM.
// Spells have no free item.
template <class Item>
bool IsFree(Item item) {
    return item == Item::CLASSIC || item == Item::RANDOM;
}

/// Zero, or false, for an item that is not sold.
template <class Item, class Field>
Field FieldOf(const Table<Item>& table, Item item, Field SaveData::SAVE_INFO::*field) {
    const auto found = table.find(item);
    return found == table.end() ? Field{} : found->second.*field;
}

/// False for an item that is not sold.
template <class Item>
bool Unlock(Table<Item>& table, Item item) {
    // Looked up without inserting, since a new entry would afterwards be counted, listed and saved
    // along with the sold items.
    const auto found = table.find(item);
    if (found == table.end()) return false;
    found->second.unlocked = true;
    return true;
}

// The items come out in the map's key order, not in the order of purchase or of the price list.
template <class Item>
std::vector<Item> Unlocked(const Table<Item>& table) {
    std::vector<Item> items;
    for (const auto& [item, info] : table) {
        if (info.unlocked) items.push_back(item);
    }
    return items;
}

template <class Item>
void SaveTable(const Table<Item>& table, bool withAmounts) {
    // Each entry is written without a flush, and the single Store::Save below covers them all.
    for (const auto& [item, info] : table) info.Save(withAmounts, true, false);
    Store::Save();
}

template <class Item>
bool AnyAffordable(const Table<Item>& table) {
    // Coins are read once for the whole scan, and a price equal to the balance counts as
    // affordable. With only SLOW unlocked, 2000 coins give true because BOLT costs 2000, while
    // 1999 give false.
    return std::ranges::any_of(table, [coins = SaveData::GetCoinsAmount()](const auto& entry) {
        return !entry.second.unlocked && entry.second.price <= coins;
    });
}

template <class Item>
void LogTable(std::string_view heading, const Table<Item>& table) {
    Log("{}", heading);
    for (const auto& [item, info] : table) Log("{}:{}", NameOf(item), Word(info.unlocked));
}

}  // namespace

// These initialisers already read the store through the entry constructors, during static
// initialisation. LoadUnlockTables repeats the same reading later.
Table<SPELL> SaveData::spells = LoadSpells();
Table<BACKGROUND> SaveData::backgrounds = LoadBackgrounds();
Table<WIZARD> SaveData::wizards = LoadWizards();

// The amount and unlocked members build their keys from saveNamePrefix, so it must be declared
// before them in the class. They cannot use the parameter, which has been moved from by then. Only
// a stored 1 means unlocked, and any other number leaves the item locked.
SaveData::SAVE_INFO::SAVE_INFO(std::string prefix, int price)
    : saveNamePrefix(std::move(prefix)),
      amount(Store::GetInt(saveNamePrefix + AMOUNT_POSTFIX)),
      unlocked(Store::GetInt(saveNamePrefix + UNLOCK_POSTFIX) == 1),
      price(price) {}

void SaveData::SAVE_INFO::Save(bool saveAmount, bool saveUnlocked, bool flush) const {
    if (saveAmount) Store::SetInt(saveNamePrefix + AMOUNT_POSTFIX, amount);
    // The flag is stored as 1 or 0, which is what the constructor's comparison with 1 expects.
    if (saveUnlocked) Store::SetInt(saveNamePrefix + UNLOCK_POSTFIX, unlocked);
    if (flush) Store::Save();
}

// Replaces every entry with what the store holds, so an unlock made with save false is lost unless
// its table was saved in the meantime.
void SaveData::LoadUnlockTables() {
    spells = LoadSpells();
    backgrounds = LoadBackgrounds();
    wizards = LoadWizards();
}

// A wizard without a table entry is unlocked only if it is free. One with an entry is judged by
// its flag alone.
bool SaveData::IsWizardUnlocked(WIZARD wizard) {
    if (!wizards.contains(wizard)) return IsFree(wizard);
    const bool unlocked = wizards.at(wizard).unlocked;
    Log("here it is:{}", Word(unlocked));
    return unlocked;
}

bool SaveData::IsSpellUnlocked(SPELL spell) {
    return FieldOf(spells, spell, &SAVE_INFO::unlocked);
}

bool SaveData::IsBackgroundUnlocked(BACKGROUND background) {
    return IsFree(background) || FieldOf(backgrounds, background, &SAVE_INFO::unlocked);
}

// The price is neither checked nor taken here. Saving writes the whole wizard table, and an unsold
// wizard causes no write.
void SaveData::UnlockWizard(WIZARD wizard, bool save) {
    if (Unlock(wizards, wizard) && save) SaveWizards();
}

void SaveData::UnlockSpell(SPELL spell, bool save) {
    if (!Unlock(spells, spell)) return;
    if (save) SaveSpells();
    // Checked after the flag is set, so the last missing spell completes the set in this same
    // call. It does not depend on save, and unlocking an owned spell again once the set is
    // complete repeats the report.
    if (AreAllSpellsUnlocked()) SocialHelper::ReportAchievement(SocialHelper::ALL_SPELLS_UNLOCKED);
}

void SaveData::UnlockBackground(BACKGROUND background, bool save) {
    if (Unlock(backgrounds, background) && save) SaveBackgrounds();
}

std::vector<WIZARD> SaveData::GetUnlockedWizardsEnumList() {
    std::vector<WIZARD> list = Unlocked(wizards);
    // CLASSIC has no table entry, so it is put in front by hand, while RANDOM is left out. The
    // list is therefore one longer than HowManyWizardsUnlocked: with nothing bought it holds one
    // wizard and the count is 0.
    list.insert(list.begin(), WIZARD::CLASSIC);
    return list;
}

std::vector<SPELL> SaveData::GetUnlockedSpellsEnumList() {
    return Unlocked(spells);
}

bool SaveData::AreAllSpellsUnlocked() {
    return HowManySpellsUnlocked() == HowManySpellsInTotal();
}

int SaveData::GetSpellAmount(SPELL spell) {
    return FieldOf(spells, spell, &SAVE_INFO::amount);
}

void SaveData::SaveWizards() {
    // False leaves the stored amounts untouched. Only the spell table writes them.
    SaveTable(wizards, false);
}

void SaveData::SaveSpells() {
    SaveTable(spells, true);
}

void SaveData::SaveBackgrounds() {
    SaveTable(backgrounds, false);
}

int SaveData::GetWizardPrice(WIZARD wizard) {
    return FieldOf(wizards, wizard, &SAVE_INFO::price);
}

int SaveData::GetSpellPrice(SPELL spell) {
    return FieldOf(spells, spell, &SAVE_INFO::price);
}

int SaveData::GetBackgroundPrice(BACKGROUND background) {
    return FieldOf(backgrounds, background, &SAVE_INFO::price);
}

int SaveData::HowManyWizardsUnlocked() {
    return static_cast<int>(Unlocked(wizards).size());
}

int SaveData::HowManySpellsUnlocked() {
    return static_cast<int>(Unlocked(spells).size());
}

int SaveData::HowManyBackgroundsUnlocked() {
    return static_cast<int>(Unlocked(backgrounds).size());
}

// False once every sold wizard is owned, however many coins there are.
bool SaveData::AreThereAnyWizardsAvailableToUnlock() {
    return AnyAffordable(wizards);
}

bool SaveData::AreThereAnySpellsAvailableToUnlock() {
    return AnyAffordable(spells);
}

bool SaveData::AreThereAnyBackgroundsAvailableToUnlock() {
    return AnyAffordable(backgrounds);
}

void SaveData::DebugWizards() {
    LogTable("WIZARDS:", wizards);
}

void SaveData::DebugSpells() {
    LogTable("SPELLS:", spells);
}

void SaveData::DebugBackgrounds() {
    LogTable("BACKGROUNDS:", backgrounds);
}

}  // namespace rune
