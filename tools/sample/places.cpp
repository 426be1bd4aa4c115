// The maps, who is on them, and the doors and the boat that lead from one to another.
#include "sample/art/art.h"
#include "sample/contents.h"
#include "sample/ids.h"
#include "sample/landmarks.h"
#include "sample/scenery.h"

namespace quendral::sample {
namespace {

// Each letter is one tile, and `scenery.cpp` gives the letters their meaning. Positions in
// `landmarks.h` and in the functions below count from 0 at the top left, so they must be moved
// along with the drawing. The inn's `1` is at column 7 of row 6, which is `inn_door`, and the sign
// beside it at {6, 7} is an `i`.
constexpr std::string_view village_plan = R"(
    PPPPPPPPPPPPPPPPPPPPPPPPPP
    PPTPPPTPPPPTPPPPTPPPPTPPPP
    PT.......T.....T........TP
    P..*.......,.*.........,.P
    T.........b...b..........T
    P..........:::...........P
    P..bo..1..::L::..2..oo...T
    P..*,.i:..:::::..:i..*.bPP
    T......:::::::::::::::::::
    P.b....:..:::::........bbb
    P......:.*..:b.,.........P
    T..~~~~=~~..:............T
    P.~~~~~=~~~.:......bfffffP
    P.~~~~~~~~~.:...3..b.*...T
    T..~~~~~~~..:::::*,b...,.P
    P,...~~~..T.....*,*bfffffP
    PT.*.....b...T..*.......TP
    PPPTPPPPTPPPPPPPPTPPPTPPPP)";

constexpr std::string_view inn_plan = R"(
    ################
    ################
    ##B.B.os.s..h.##
    ##............##
    ##....ccc.....##
    ##..........t.##
    ##.t..:::..t..##
    ##....:::....o##
    #######.########
    #######.########)";

constexpr std::string_view store_plan = R"(
    ################
    ################
    ####sss..sss####
    ####........####
    ####occccco.####
    ####........####
    ####..:::..t####
    ####o.:::..o####
    #######.########
    #######.########)";

// The jetty's `=` tiles end at column 17 of row 8 and at row 11 of column 28. The moorings, {18,
// 8} and {28, 12}, are the first water tiles beyond them.
constexpr std::string_view field_plan = R"(
    PPPPPPPPPPPPPPPPPP~~~~~~~~~~~~~~~~~~
    PPPTPPPPTPPPPTPPP~~~~~~~~~~~~~~~~~~~
    PP...PPT.....*.T.~~~~~~~~.......~~~~
    P.*..PT..........~~~~~~~P.......P~~~
    P.......,...r....~~~~~~~.........~~~
    PT.......T.......~~~~~~..........T~~
    PP..b......*..o.~~~~~~~.T...C.....~~
    PT.....i........~~~~~~~~.*..:..r.~~~
    ::::::::::::::::==~~~~~~~...:.,..~~~
    bb......:.......~~~~~~~~~~..:..~~~~~
    PP..*...:..T..,.~~~~~~~~~~~~=~~~~~~~
    P.......:.TT....~~~~~~~~~~~~=~~~~~~~
    P..T....:......~~~~~r~~~~~~~~~~~~~~~
    P.TT..,.:..b...~~~~~~~~~~~~~~~~~~~~~
    P.......::......~~~~~~~~~~~~~~~~~~~~
    PT..r....:::::::~~~~~~~~~~~~~~~~~~~~
    PP.....*...::::::~~~~~~~~~~~~~~~~~~~
    PPT.......r:::::~~~~~~~~~~~~~~~~~~~~
    PPPPTPP..~~~~~~~~~~~~~~~~~~~~~~~~~~~
    PPPPPPPP~~~~~~~~~~~~~~~~~~~~~~~~~~~~)";

constexpr std::string_view cave_plan = R"(
    ##########################
    ##########################
    ################.x...x.###
    ###...x########x........##
    ##.......######.........##
    ##r.......######x.....x###
    ###.......########...#####
    ####...############^######
    ####...############^######
    ###x....###....x......####
    ##......###..........~~###
    ##..................~~~~##
    ##.~~....##..r....x~~~~~##
    ##.~~~...###......~~~~~###
    ##.......#################
    ###....x##################
    ####.#####################
    ####.#####################)";

// Many callers fill this in by position, so the order of the members matters. The defaults
// describe an unseen, silent thing that stands still and is there at all times.
struct Person {
    int picture = walker::Nothing;
    Point at;
    Direction facing = Direction::Down;
    MoveType moves = MoveType::StandStill;
    int says = 0;
    int script = 0;
    // A positive tag means present while it is on, a negative one means present while it is off,
    // and 0 sets no condition.
    int present_if = 0;
};

// Returns the new definition so that callers can set fields that `Person` lacks, such as a shop
// number or a vehicle.
NPCDef& add_person(Game::Map& map, const Person& person) {
    NPCDef& def = map.add_npc(person.at.x, person.at.y, person.facing);
    def[NPCField::Picture] = person.picture;
    def[NPCField::Palette] = default_palette;
    def[NPCField::MoveType] = ordinal(person.moves);
    def[NPCField::Speed] = 2;
    def[NPCField::TextBox] = person.says;
    def[NPCField::Facing] = ordinal(Facing::FaceHeroAndBack);
    def[NPCField::Script] = person.script;
    def[NPCField::AppearCondition1] = person.present_if;
    return def;
}

// Lets a piece of scenery answer the use key.
void add_remark(Game::Map& map, Point at, int says) {
    // The picture stays `Nothing`, so the scenery painted from the plan is what the player sees.
    add_person(map, {.at = at, .says = says});
}

// Two NPCs share the tile under opposite conditions, so just one of them is there at a time. For
// the field chest, the closed one has -7 and the open one 7. This only reads the tag, and
// something else must turn it on when the chest is opened.
void add_chest(Game::Map& map, Point at, int says, int open_tag) {
    add_person(map, {.picture = walker::Chest, .at = at, .says = says, .present_if = -open_tag});
    add_person(
        map,
        {.picture = walker::OpenChest, .at = at, .says = box::EmptyChest, .present_if = open_tag});
}

// `column` itself is left out: 16 covers columns 0 to 15. The map must already have its size, so
// call this after `new_map`.
void haunt_west_of(Game::Map& map, int column, int formation_set) {
    for (int y = 0; y < map.tiles.height; ++y) {
        for (int x = 0; x < column; ++x) map.set_encounters(x, y, formation_set);
    }
}

// Makes the map ready for people and doors. `lay_out` gives it its size, tiles and walls, so
// anything that depends on those must come after this call.
Game::Map& new_map(Game& game, int number, std::string name, int music, Setting setting,
                   std::string_view plan) {
    Game::Map& map = game.maps[number];
    // The name must be set before `lay_out`, which uses it in the error for a map with too many
    // tiles.
    map.name = std::move(name);
    lay_out(game, map, setting, plan);
    map.def[MapField::Song] = stored(music);

    map.def[MapField::SavingAllowed] = 1;

    map.def[MapField::FootOffset] = -3;
    // Rooms get neither a minimap nor a title on entry.
    if (setting != Setting::Indoors) {
        map.def[MapField::MinimapAllowed] = 1;
        map.def[MapField::TitleTicks] = map_title_ticks;
    }
    return map;
}

void add_village(Game& game) {
    using enum Direction;
    using enum MoveType;
    Game::Map& map =
        new_map(game, place::Village, "Emberwick", song::Village, Setting::Outdoors, village_plan);
    // The elder must stay the first to be added, as scripts find him by `npc::Elder`, which is 0.
    add_person(map, {walker::Elder, landmark::elder, Left, StandStill, box::ElderAsks});
    // The guard is two NPCs that take turns. Until the quest is taken he stands on the path, two
    // tiles short of the gate at {25, 8}. Afterwards his double stands a row above it and leaves
    // the way free.
    add_person(map,
               {walker::Guard, {23, 8}, Left, StandStill, box::GuardBars, 0, -tag::QuestTaken});
    add_person(map,
               {walker::Guard, {22, 7}, Down, StandStill, box::GuardWaves, 0, tag::QuestTaken});
    add_person(map, {walker::Child, {9, 10}, Right, Pace, box::Child});
    add_person(map, {walker::Gardener, {18, 14}, Down, WalkInPlace, box::Gardener});
    // The hens are given no box, so using them brings up no text.
    add_person(map, {walker::Hen, {21, 13}, Right, Wander});
    add_person(map, {walker::Hen, {23, 14}, Left, RightTurns});

    add_remark(map, landmark::tower, box::Tower);
    add_remark(map, {6, 7}, box::InnSign);
    add_remark(map, {18, 7}, box::StoreSign);
    add_remark(map, {16, 13}, box::Cottage);
}

// The one `Trade` script serves every merchant and learns from its argument which shop to open.
// The argument is the plain shop number, not number + 1. Any script the caller put in `merchant`
// is replaced.
void add_merchant(Game::Map& map, Person merchant, int shop) {
    merchant.script = script::Trade;
    add_person(map, merchant)[NPCField::ScriptArgument] = shop;
}

Game::Map& add_room(Game& game, int number, std::string name, std::string_view plan, int keeper,
                    int greeting, int shop) {
    Game::Map& map = new_map(game, number, std::move(name), song::Village, Setting::Indoors, plan);
    // The keeper stands at {7, 3}, a tile beyond the counter at {7, 4}, so a customer at {7, 5}
    // can't reach him directly. An unseen merchant on the counter, with the same greeting and
    // shop, answers in his place.
    const Point behind{landmark::counter.x, landmark::counter.y - 1};
    add_merchant(map, {.picture = keeper, .at = behind, .says = greeting}, shop);
    add_merchant(map, {.at = landmark::counter, .says = greeting}, shop);
    return map;
}

void add_rooms(Game& game) {
    add_room(game, place::Store, "Tallow's Store", store_plan, walker::Trader, box::Trader,
             shop::Store);
    Game::Map& inn = add_room(game, place::Inn, "Wick and Kettle", inn_plan, walker::Innkeeper,
                              box::Innkeeper, shop::Inn);
    // Odo leaves his place in the inn once the tag for his hiring is on.
    add_merchant(inn,
                 {.picture = walker::Odo,
                  .at = landmark::odo,
                  .facing = Direction::Right,
                  .says = box::Odo,
                  .present_if = -tag::OdoHired},
                 shop::Odo);
}

// The boat is two NPCs at the same mooring. One can be boarded and is there once the boat is lent,
// and the other only says that it is tied up and is there until then.
void add_boat(Game& game, Game::Map& map) {
    using enum VehicleFlag;
    game.vehicles[vehicle::Boat] = {.speed = 4,
                                    .flags = {ShowLeader, StepOffAhead, WalkToTileAhead},
                                    .formation_set = -1,
                                    .use_button = vehicle_button::dismount,
                                    .cancel_button = vehicle_button::nothing,
                                    .dismount_to = jetty_terrain};
    Person boat{walker::Boat, landmark::mainland_mooring, Direction::Right};
    boat.present_if = tag::BoatLent;
    // The boat that can be boarded must be the first NPC on the map, as scripts know it as
    // `npc::Boat`, which is 0. It is added before `says` is set, so it has no text of its own.
    add_person(map, boat)[NPCField::Vehicle] = stored(vehicle::Boat);
    boat.present_if = -tag::BoatLent;
    boat.says = box::BoatTied;
    add_person(map, boat);
    map.def[MapField::AutorunScript] = script::MoorBoat;
    map.def[MapField::NPCsOverHeroes] = 1;  // the hull hides the rower's legs
}

void add_field(Game& game) {
    using enum Direction;
    using enum MoveType;
    Game::Map& map =
        new_map(game, place::Field, "Mirror Lake", song::Field, Setting::Outdoors, field_plan);
    // This comes before the other people because of the boat's fixed number.
    add_boat(game, map);
    add_person(map, {walker::Ferryman, landmark::ferryman, Down, StandStill, box::FerrymanAsks});
    // The crab has no text box, only a script, and is gone for good once its tag is on.
    add_person(map, {walker::Crab, landmark::crab, Down, WalkInPlace, 0, script::CrabFight,
                     -tag::CrabBeaten});
    add_remark(map, {7, 7}, box::Signpost);
    add_chest(map, {3, 2}, box::FieldChest, tag::FieldChestOpen);
    // Encounters cover columns 0 to 15, so the jetty, the lake and the island have none.
    haunt_west_of(map, landmark::ferryman.x + 1, encounters::Field);
}

void add_cave(Game& game) {
    using enum Direction;
    using enum MoveType;
    Game::Map& map =
        new_map(game, place::Cave, "Gloam Hollow", song::Cave, Setting::Underground, cave_plan);
    add_person(map, {walker::Wisp, landmark::wisp, Down, WalkInPlace, box::Wisp});
    add_person(map, {walker::Moth, landmark::moth, Down, WalkInPlace, 0, script::MothFight,
                     -tag::MothBeaten});
    add_chest(map, {4, 3}, box::CaveChest, tag::CaveChestOpen);

    // Encounters stop at column 15, so there are none from the wisp's column eastward, where the
    // moth waits.
    haunt_west_of(map, landmark::wisp.x, encounters::Cave);
}

// One end of a passage. Who comes through arrives a step inside, so as not to stand in the door.
struct Doorway {
    int map;
    Point at;
    // A step of one tile from the door into its map.
    Point inward;
};

// Makes a one-way passage. A link joins two door records, so the arrival tile needs a door of its
// own, though no link leads out of it. Going into the inn, the hero leaves by {7, 6} and arrives
// at {7, 9} + {0, -1} = {7, 8}.
void lead(Game& game, Doorway from, Doorway to) {
    const int door = game.maps[from.map].add_door(from.at.x, from.at.y);
    const int arrival = game.maps[to.map].add_door(to.at.x + to.inward.x, to.at.y + to.inward.y);
    game.maps[from.map].links.push_back({door, arrival, to.map});
}

// A passage used both ways takes four doors, two on each map.
void join(Game& game, Doorway one, Doorway other) {
    lead(game, one, other);
    lead(game, other, one);
}

void add_doors(Game& game) {
    using namespace landmark;
    using namespace place;
    // Rows are counted downwards, so north is a negative step.
    constexpr Point north{0, -1};
    constexpr Point east{1, 0};
    constexpr Point south{0, 1};
    constexpr Point west{-1, 0};
    join(game, {Village, inn_door, south}, {Inn, room_exit, north});
    join(game, {Village, store_door, south}, {Store, room_exit, north});
    join(game, {Village, village_gate, west}, {Field, field_gate, east});
    join(game, {Field, cave_mouth, south}, {Cave, cave_exit, north});
}

}  // namespace

// Doors come last, as each passage writes to two maps and both must have been laid out by then.
void add_places(Game& game) {
    add_village(game);
    add_rooms(game);
    add_field(game);
    add_cave(game);
    add_doors(game);
}

}  // namespace quendral::sample
