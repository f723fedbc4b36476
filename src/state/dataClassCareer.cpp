// The career's orders: what each of the 84 customers asks for, as authored content. Each customer has
// an order "ord1" and an order "ord2"; an order lists two to four garments, each with the style the
// customer wants for it (compared with the style of the cut the player picks), and five hints: the
// element category the customer likes most (hint), a second top category (hint100) and three lesser
// ones (hint60, hint40, hint10), or the empty text. The customer names, professions, events and tips
// shown with an order live in the language text tables and follow the notes in the city blocks below.
//
// Rows are in table order: city by city, the ord1 orders of customers 1 to 7, then their ord2 orders.
// The packaged database and the orders rebuild write these rows as they stand.
#include "state/dataClass.h"

// clang-format off
constinit const CareerOrder dataClass::careerOrders[dataClass::kCareerOrderCount] = {

    // ---- LA
    // The first city teaches the studio: the ord1 orders of LA1 to LA4 and LA6 are guided (their hint
    // names an element kind, or the token red1 for a red fill), and are scored by the studio's fixed
    // colour rules.
    // LA1 first guided order (red fill); then a casual day out
    // LA2 guided (prints); then a weekend outing
    // LA3 guided (patterns); then an evening with a party jacket
    // LA4 guided (accessories); then a party look
    // LA5 bag and shoes for a stroll; then a casual outfit
    // LA6 guided (patterns); then a party look
    // LA7 party bag and shoes; then a four-piece casual outfit
    {"LA1", "ord1", {{"top", "formal"}, {"pant", "formal"}}, "red1", "", "", "", ""},
    {"LA2", "ord1", {{"top", "casual"}, {"pant", "casual"}}, "Print", "", "", "", ""},
    {"LA3", "ord1", {{"top", "formal"}, {"pant", "formal"}}, "Pattern", "", "", "", ""},
    {"LA4", "ord1", {{"top", "casual"}, {"short", "casual"}}, "Accessory", "", "", "", ""},
    {"LA5", "ord1", {{"bag", "casual"}, {"shoes", "casual"}},
     "funky", "funkyanimal", "geometric", "aztec", ""},
    {"LA6", "ord1", {{"top", "formal"}, {"pant", "formal"}}, "Pattern", "", "", "", ""},
    {"LA7", "ord1", {{"bag", "party"}, {"shoes", "party"}}, "shimmer", "", "glitter", "broches", "bows"},
    {"LA1", "ord2", {{"top", "casual"}, {"short", "casual"}}, "denim", "", "", "", ""},
    {"LA2", "ord2", {{"top", "casual"}, {"jacket", "party"}, {"pant", "party"}}, "bows", "", "", "funky", ""},
    {"LA3", "ord2", {{"top", "formal"}, {"jacket", "party"}, {"pant", "party"}},
     "anchor", "", "", "shimmer", ""},
    {"LA4", "ord2", {{"top", "formal"}, {"jacket", "party"}, {"pant", "party"}}, "leather", "", "", "", ""},
    {"LA5", "ord2", {{"top", "casual"}, {"jacket", "casual"}, {"pant", "casual"}},
     "funkyanimal", "", "animal", "", "feather"},
    {"LA6", "ord2", {{"top", "formal"}, {"jacket", "party"}, {"pant", "party"}}, "denim", "", "", "", ""},
    {"LA7", "ord2", {{"top", "casual"}, {"jacket", "casual"}, {"scarf", "casual"}, {"pant", "casual"}},
     "floral", "", "funkyanimal", "heartshaped", ""},

    // ---- PARIS
    // Guided again for PARIS1 to PARIS3 ord1 (the tokens broches2 and block6 name one accessory and one
    // print; PARIS3 asks for any print); the rest are ordinary orders.
    // PARIS1 guided (brooch); then a formal suit
    // PARIS2 guided (block print); then a party outfit
    // PARIS3 guided (prints) bag and shoes; then a party dress
    // PARIS4 bag and shoes; then a party dress
    // PARIS5 formal outfit with shoes; then a casual top and shorts
    // PARIS6 casual outfit with scarf; then a party dress and jacket
    // PARIS7 formal bag and shoes; then a party dress with jacket and scarf
    {"PARIS1", "ord1", {{"dress", "formal"}, {"scarf", "casual"}}, "broches2", "", "", "", ""},
    {"PARIS2", "ord1", {{"dress", "party"}, {"bag", "party"}}, "block6", "", "", "", ""},
    {"PARIS3", "ord1", {{"bag", "casual"}, {"shoes", "casual"}}, "Print", "", "", "", ""},
    {"PARIS4", "ord1", {{"bag", "casual"}, {"shoes", "party"}},
     "animal", "", "funkyanimal", "feather", "shell"},
    {"PARIS5", "ord1", {{"top", "formal"}, {"pant", "formal"}, {"shoes", "formal"}},
     "floral", "", "broches", "oriental", "abstract"},
    {"PARIS6", "ord1", {{"top", "casual"}, {"scarf", "casual"}, {"pant", "casual"}},
     "funkyanimal", "animal", "", "oriental", "floral"},
    {"PARIS7", "ord1", {{"bag", "formal"}, {"shoes", "formal"}},
     "floral", "", "oriental", "funkyanimal", "shell"},
    {"PARIS1", "ord2", {{"top", "formal"}, {"jacket", "formal"}, {"pant", "formal"}},
     "leather", "", "", "", ""},
    {"PARIS2", "ord2", {{"top", "casual"}, {"jacket", "party"}, {"short", "party"}},
     "shimmer", "glitter", "paris", "broches", ""},
    {"PARIS3", "ord2", {{"dress", "party"}, {"scarf", "casual"}}, "oriental", "", "floral", "", "wavey"},
    {"PARIS4", "ord2", {{"dress", "party"}, {"scarf", "casual"}},
     "funky", "", "floral", "feather", "geometric"},
    {"PARIS5", "ord2", {{"top", "casual"}, {"short", "casual"}},
     "paris", "", "heartshaped", "", "heartshaped"},
    {"PARIS6", "ord2", {{"dress", "party"}, {"jacket", "party"}}, "bows", "", "", "", "funky"},
    {"PARIS7", "ord2", {{"dress", "party"}, {"jacket", "party"}, {"scarf", "casual"}},
     "lace", "", "", "", ""},

    // ---- MILAN
    // The fashion capital: smart tailoring, leather and beads; the first city with checkers and abstract.
    // MILAN1 fashion editor: ord1 a magazine launch (formal), ord2 a fashion-week after-party
    // MILAN2 art student: ord1 a gallery opening, ord2 a day in the studio
    // MILAN3 orchestra conductor: ord1 a rehearsal, ord2 a concert premiere
    // MILAN4 runway model: ord1 a launch party, ord2 a charity dinner
    // MILAN5 banker: ord1 a board meeting, ord2 a lakeside weekend
    // MILAN6 ice-cream parlour owner: ord1 the summer opening, ord2 a town fair
    // MILAN7 club DJ: ord1 a club night, ord2 a festival set
    {"MILAN1", "ord1", {{"dress", "formal"}, {"jacket", "formal"}, {"shoes", "formal"}},
     "leather", "", "broches", "geometric", "beads"},
    {"MILAN2", "ord1", {{"top", "casual"}, {"pant", "casual"}, {"jacket", "casual"}},
     "abstract", "", "denim", "dotted", "bows"},
    {"MILAN3", "ord1", {{"jacket", "formal"}, {"scarf", "casual"}, {"shoes", "formal"}},
     "knitted", "", "checkers", "beads", "floral"},
    {"MILAN4", "ord1", {{"dress", "party"}, {"bag", "party"}},
     "glitter", "", "animal", "shimmer", "heartshaped"},
    {"MILAN5", "ord1", {{"top", "formal"}, {"pant", "formal"}, {"jacket", "formal"}},
     "geometric", "", "leather", "belts", "block"},
    {"MILAN6", "ord1", {{"dress", "casual"}, {"scarf", "casual"}, {"jacket", "casual"}},
     "floral", "", "dotted", "bows", "denim"},
    {"MILAN7", "ord1", {{"jacket", "party"}, {"shoes", "party"}},
     "funkyanimal", "", "shimmer", "abstract", "beads"},
    {"MILAN1", "ord2", {{"dress", "party"}, {"jacket", "party"}, {"bag", "party"}},
     "shimmer", "glitter", "feather", "beads", ""},
    {"MILAN2", "ord2", {{"top", "casual"}, {"pant", "casual"}}, "checkers", "", "", "funky", "belts"},
    {"MILAN3", "ord2", {{"jacket", "formal"}, {"scarf", "formal"}},
     "corduroy", "", "oriental", "lace", "geometric"},
    {"MILAN4", "ord2", {{"dress", "formal"}, {"jacket", "formal"}}, "lace", "", "floral", "broches", "wavey"},
    {"MILAN5", "ord2", {{"top", "casual"}, {"pant", "casual"}, {"scarf", "casual"}},
     "knitted", "", "", "beads", "checkers"},
    {"MILAN6", "ord2", {{"dress", "casual"}, {"scarf", "formal"}, {"shoes", "casual"}},
     "wavey", "", "", "lace", "heartshaped"},
    {"MILAN7", "ord2", {{"top", "party"}, {"pant", "party"}, {"jacket", "formal"}},
     "block", "funky", "glitter", "leather", ""},

    // ---- LONDON
    // Casual street wear and music; the first city with the london and music accessories and shell prints.
    // LONDON1 rock guitarist: ord1 a rehearsal, ord2 a concert
    // LONDON2 garden-party hostess: ord1 a formal garden party, ord2 a picnic
    // LONDON3 university student: ord1 a lecture day, ord2 an autumn walk
    // LONDON4 city tour guide: ord1 a walking tour, ord2 a rainy-day tour
    // LONDON5 tennis coach: ord1 a training day, ord2 a summer match
    // LONDON6 barrister: ord1 a day in court, ord2 a law-society dinner
    // LONDON7 pop singer: ord1 an album launch, ord2 a stadium show (four pieces)
    {"LONDON1", "ord1", {{"top", "casual"}, {"pant", "casual"}, {"scarf", "casual"}},
     "music", "", "leather", "checkers", ""},
    {"LONDON2", "ord1", {{"dress", "formal"}, {"jacket", "formal"}},
     "floral", "", "lace", "broches", "heartshaped"},
    {"LONDON3", "ord1", {{"top", "casual"}, {"skirt", "casual"}}, "london", "", "denim", "anchor", "dotted"},
    {"LONDON4", "ord1", {{"scarf", "casual"}, {"bag", "casual"}}, "knitted", "", "london", "wavey", "anchor"},
    {"LONDON5", "ord1", {{"top", "casual"}, {"short", "casual"}, {"shoes", "casual"}},
     "geometric", "", "", "belts", "shell"},
    {"LONDON6", "ord1", {{"top", "formal"}, {"pant", "formal"}, {"jacket", "formal"}},
     "corduroy", "", "checkers", "block", "broches"},
    {"LONDON7", "ord1", {{"dress", "party"}, {"bag", "casual"}},
     "shimmer", "", "music", "glitter", "feather"},
    {"LONDON1", "ord2", {{"top", "party"}, {"pant", "party"}, {"jacket", "casual"}},
     "leather", "music", "funkyanimal", "", "glitter"},
    {"LONDON2", "ord2", {{"top", "casual"}, {"skirt", "casual"}, {"scarf", "casual"}},
     "floral", "", "bows", "shell", "heartshaped"},
    {"LONDON3", "ord2", {{"jacket", "casual"}, {"scarf", "casual"}}, "checkers", "", "", "knitted", "london"},
    {"LONDON4", "ord2", {{"scarf", "casual"}, {"bag", "casual"}, {"shoes", "casual"}},
     "denim", "", "anchor", "music", "wavey"},
    {"LONDON5", "ord2", {{"top", "casual"}, {"short", "casual"}}, "shell", "", "dotted", "", "belts"},
    {"LONDON6", "ord2", {{"dress", "formal"}, {"scarf", "casual"}, {"shoes", "formal"}},
     "lace", "", "", "broches", "oriental"},
    {"LONDON7", "ord2", {{"top", "party"}, {"pant", "party"}, {"jacket", "party"}, {"bag", "casual"}},
     "funkyanimal", "glitter", "shimmer", "music", ""},

    // ---- BERLIN
    // Relaxed layers, stripes and stars; the first city with stripes and stars patterns.
    // BERLIN1 techno DJ: ord1 a warehouse party, ord2 a club night (four pieces)
    // BERLIN2 street artist: ord1 a mural unveiling, ord2 an art market (four pieces)
    // BERLIN3 bookshop owner: ord1 a reading evening, ord2 a book fair
    // BERLIN4 city tour guide: ord1 a history tour (hint berlin), ord2 a cycling tour
    // BERLIN5 cabaret singer: ord1 a cabaret premiere, ord2 an awards evening
    // BERLIN6 architect: ord1 a client presentation, ord2 a site visit
    // BERLIN7 bicycle courier: ord1 a working day, ord2 a weekend market
    {"BERLIN1", "ord1", {{"top", "casual"}, {"pant", "casual"}, {"jacket", "casual"}},
     "stripes", "heart", "leather", "", "music"},
    {"BERLIN2", "ord1", {{"dress", "party"}, {"scarf", "casual"}},
     "abstract", "", "stars", "shimmer", "beads"},
    {"BERLIN3", "ord1", {{"top", "casual"}, {"skirt", "casual"}, {"scarf", "casual"}},
     "knitted", "", "dotted", "floral", ""},
    {"BERLIN4", "ord1", {{"jacket", "casual"}, {"scarf", "casual"}}, "berlin", "", "", "denim", "stripes"},
    {"BERLIN5", "ord1", {{"dress", "party"}, {"jacket", "party"}, {"bag", "party"}},
     "glitter", "", "stars", "feather", "bows"},
    {"BERLIN6", "ord1", {{"top", "formal"}, {"pant", "formal"}, {"jacket", "formal"}},
     "geometric", "", "corduroy", "stripes", "block"},
    {"BERLIN7", "ord1", {{"dress", "casual"}, {"scarf", "casual"}, {"jacket", "casual"}},
     "denim", "", "", "heartshaped", "wavey"},
    {"BERLIN1", "ord2", {{"top", "party"}, {"skirt", "party"}, {"jacket", "party"}, {"bag", "party"}},
     "leather", "stars", "", "glitter", "abstract"},
    {"BERLIN2", "ord2", {{"dress", "casual"}, {"jacket", "casual"}, {"scarf", "casual"}, {"bag", "casual"}},
     "oriental", "", "", "beads", "stripes"},
    {"BERLIN3", "ord2", {{"jacket", "casual"}, {"scarf", "casual"}},
     "corduroy", "", "floral", "bows", "dotted"},
    {"BERLIN4", "ord2", {{"top", "casual"}, {"pant", "casual"}, {"scarf", "casual"}},
     "stripes", "", "denim", "belts", ""},
    {"BERLIN5", "ord2", {{"dress", "formal"}, {"jacket", "formal"}},
     "lace", "stripes", "heartshaped", "broches", ""},
    {"BERLIN6", "ord2", {{"top", "casual"}, {"skirt", "casual"}}, "geometric", "", "", "music", "funky"},
    {"BERLIN7", "ord2", {{"scarf", "casual"}, {"bag", "casual"}, {"shoes", "casual"}},
     "knitted", "", "stars", "", "anchor"},

    // ---- BARCELONA
    // Sunny and lively: party dresses, beach tops and shorts; the first city with aztec prints.
    // BARCELONA1 surfer: ord1 a beach day, ord2 a beach-club party
    // BARCELONA2 flamenco dancer: ord1 a stage show, ord2 a festival night
    // BARCELONA3 architecture student: ord1 a sketching tour, ord2 a study trip
    // BARCELONA4 nightclub singer: ord1 an opening night, ord2 a rooftop party
    // BARCELONA5 beach-bar owner: ord1 the season opening, ord2 a summer party
    // BARCELONA6 painter: ord1 a plein-air day, ord2 an exhibition
    // BARCELONA7 football club manager: ord1 a press conference, ord2 a match day
    {"BARCELONA1", "ord1", {{"top", "casual"}, {"short", "casual"}}, "wavey", "", "", "anchor", "stripes"},
    {"BARCELONA2", "ord1", {{"dress", "party"}, {"shoes", "party"}}, "floral", "", "lace", "glitter", "bows"},
    {"BARCELONA3", "ord1", {{"jacket", "casual"}, {"scarf", "casual"}, {"bag", "casual"}},
     "geometric", "", "aztec", "", "dotted"},
    {"BARCELONA4", "ord1", {{"dress", "party"}, {"jacket", "party"}, {"bag", "party"}},
     "shimmer", "glitter", "music", "oriental", "feather"},
    {"BARCELONA5", "ord1", {{"top", "casual"}, {"short", "casual"}, {"jacket", "casual"}},
     "denim", "", "stripes", "anchor", "wavey"},
    {"BARCELONA6", "ord1", {{"dress", "casual"}, {"scarf", "casual"}}, "abstract", "", "funky", "", "floral"},
    {"BARCELONA7", "ord1", {{"top", "formal"}, {"pant", "formal"}, {"jacket", "formal"}},
     "leather", "", "", "stripes", "belts"},
    {"BARCELONA1", "ord2", {{"jacket", "party"}, {"shoes", "party"}}, "aztec", "", "stars", "shimmer", ""},
    {"BARCELONA2", "ord2", {{"dress", "party"}, {"jacket", "party"}, {"shoes", "party"}},
     "lace", "floral", "", "broches", "heartshaped"},
    {"BARCELONA3", "ord2", {{"top", "casual"}, {"skirt", "casual"}, {"jacket", "casual"}},
     "oriental", "", "", "corduroy", ""},
    {"BARCELONA4", "ord2", {{"dress", "party"}, {"bag", "party"}}, "glitter", "", "feather", "", "music"},
    {"BARCELONA5", "ord2", {{"top", "party"}, {"short", "party"}}, "animal", "", "aztec", "bows", ""},
    {"BARCELONA6", "ord2", {{"dress", "casual"}, {"jacket", "casual"}, {"scarf", "casual"}},
     "floral", "", "abstract", "checkers", "dotted"},
    {"BARCELONA7", "ord2", {{"shoes", "formal"}, {"scarf", "casual"}},
     "corduroy", "", "", "geometric", "broches"},

    // ---- SYDNEY
    // Beach life: beachwear only with a sarong. SYDNEY3 ord2 hints 'belt' (no such category) and SYDNEY5
    // ord2 wants its dress 'formal ' with a trailing blank; both are kept as the shipped data has them.
    // SYDNEY1 surf-shop owner: ord1 a shop opening, ord2 a market day
    // SYDNEY2 lifeguard: ord1 a beach patrol, ord2 a surf-club party
    // SYDNEY3 marine biologist: ord1 a harbour party, ord2 a field trip
    // SYDNEY4 party planner: ord1 a launch party, ord2 a garden brunch
    // SYDNEY5 yachtswoman: ord1 a regatta, ord2 the regatta ball
    // SYDNEY6 opera soprano: ord1 an opening night (formal), ord2 a beach holiday
    // SYDNEY7 tech entrepreneur: ord1 an investor meeting, ord2 a weekend off
    {"SYDNEY1", "ord1", {{"dress", "casual"}, {"bag", "casual"}, {"shoes", "casual"}},
     "wavey", "", "anchor", "denim", ""},
    {"SYDNEY2", "ord1", {{"beachwear", "casual"}, {"sarong", "casual"}},
     "floral", "", "wavey", "heart", "shell"},
    {"SYDNEY3", "ord1", {{"top", "party"}, {"skirt", "party"}}, "animal", "", "glitter", "", "heart"},
    {"SYDNEY4", "ord1", {{"scarf", "party"}, {"bag", "party"}},
     "shimmer", "", "bows", "funkyanimal", "glitter"},
    {"SYDNEY5", "ord1", {{"beachwear", "casual"}, {"sarong", "casual"}}, "aztec", "", "stripes", "shell", ""},
    {"SYDNEY6", "ord1", {{"dress", "formal"}, {"bag", "formal"}, {"shoes", "formal"}},
     "lace", "glitter", "broches", "", "oriental"},
    {"SYDNEY7", "ord1", {{"jacket", "formal"}, {"bag", "casual"}}, "leather", "", "", "geometric", "belts"},
    {"SYDNEY1", "ord2", {{"scarf", "casual"}, {"bag", "casual"}, {"shoes", "casual"}},
     "denim", "", "anchor", "", "stripes"},
    {"SYDNEY2", "ord2", {{"beachwear", "casual"}, {"sarong", "casual"}}, "heart", "", "", "wavey", ""},
    {"SYDNEY3", "ord2", {{"top", "casual"}, {"skirt", "casual"}}, "belt", "", "animal", "", "knitted"},
    {"SYDNEY4", "ord2", {{"dress", "casual"}, {"scarf", "casual"}}, "funky", "", "", "dotted", "bows"},
    {"SYDNEY5", "ord2", {{"dress", "formal "}, {"scarf", "formal"}}, "shimmer", "", "lace", "broches", ""},
    {"SYDNEY6", "ord2", {{"beachwear", "party"}, {"sarong", "party"}}, "glitter", "", "", "aztec", "animal"},
    {"SYDNEY7", "ord2", {{"jacket", "casual"}, {"scarf", "casual"}},
     "checkers", "", "knitted", "", "geometric"},

    // ---- TOKYO
    // Street style and pop glitter beside formal business wear.
    // TOKYO1 pop idol: ord1 a stage show, ord2 a fan meeting
    // TOKYO2 fashion student: ord1 a street-style shoot, ord2 a museum visit
    // TOKYO3 tea-ceremony teacher: ord1 a garden ceremony, ord2 a spring walk
    // TOKYO4 comic artist: ord1 a book signing, ord2 a comics fair
    // TOKYO5 company executive: ord1 a business trip, ord2 a formal dinner
    // TOKYO6 robotics engineer: ord1 a trade show, ord2 a karaoke night
    // TOKYO7 karaoke-bar hostess: ord1 a party night, ord2 a day off
    {"TOKYO1", "ord1", {{"dress", "party"}, {"bag", "party"}, {"shoes", "party"}},
     "glitter", "heartshaped", "shimmer", "", "stars"},
    {"TOKYO2", "ord1", {{"top", "casual"}, {"skirt", "casual"}, {"shoes", "casual"}},
     "funkyanimal", "", "bows", "checkers", ""},
    {"TOKYO3", "ord1", {{"jacket", "casual"}, {"scarf", "casual"}},
     "oriental", "", "knitted", "lace", "floral"},
    {"TOKYO4", "ord1", {{"dress", "casual"}, {"scarf", "casual"}}, "heart", "", "", "funky", ""},
    {"TOKYO5", "ord1", {{"jacket", "formal"}, {"bag", "formal"}, {"shoes", "formal"}},
     "leather", "", "geometric", "belts", "block"},
    {"TOKYO6", "ord1", {{"top", "formal"}, {"pant", "formal"}, {"jacket", "casual"}},
     "abstract", "", "", "stripes", "denim"},
    {"TOKYO7", "ord1", {{"dress", "party"}, {"bag", "party"}}, "shimmer", "", "music", "glitter", "oriental"},
    {"TOKYO1", "ord2", {{"top", "party"}, {"skirt", "party"}, {"jacket", "party"}},
     "stars", "", "glitter", "shimmer", "music"},
    {"TOKYO2", "ord2", {{"dress", "casual"}, {"scarf", "casual"}, {"jacket", "casual"}},
     "animal", "funkyanimal", "", "bows", "dotted"},
    {"TOKYO3", "ord2", {{"top", "casual"}, {"pant", "casual"}}, "lace", "", "floral", "", "wavey"},
    {"TOKYO4", "ord2", {{"dress", "casual"}, {"jacket", "casual"}},
     "block", "", "abstract", "denim", "stripes"},
    {"TOKYO5", "ord2", {{"dress", "formal"}, {"scarf", "formal"}},
     "oriental", "", "broches", "", "geometric"},
    {"TOKYO6", "ord2", {{"top", "party"}, {"skirt", "party"}, {"scarf", "party"}},
     "geometric", "", "", "glitter", ""},
    {"TOKYO7", "ord2", {{"jacket", "casual"}, {"scarf", "party"}}, "heartshaped", "", "heart", "", "beads"},

    // ---- SHANGHAI
    // Formal city: banquets, business and silk, with oriental prints throughout.
    // SHANGHAI1 businesswoman: ord1 a banquet, ord2 a trade fair
    // SHANGHAI2 bank director: ord1 a shareholders' meeting, ord2 a gala dinner
    // SHANGHAI3 silk merchant: ord1 a silk fair, ord2 a lantern festival
    // SHANGHAI4 university lecturer: ord1 a campus day, ord2 a weekend trip
    // SHANGHAI5 film actress: ord1 a film premiere, ord2 a press interview
    // SHANGHAI6 night-market chef: ord1 a cooking show, ord2 a new-year party
    // SHANGHAI7 jeweller: ord1 a workshop day, ord2 a riverside walk
    {"SHANGHAI1", "ord1", {{"dress", "formal"}, {"bag", "formal"}, {"shoes", "formal"}},
     "oriental", "", "broches", "lace", "floral"},
    {"SHANGHAI2", "ord1", {{"top", "formal"}, {"skirt", "formal"}, {"bag", "formal"}},
     "leather", "", "geometric", "", "belts"},
    {"SHANGHAI3", "ord1", {{"scarf", "formal"}, {"bag", "formal"}},
     "floral", "oriental", "shimmer", "beads", ""},
    {"SHANGHAI4", "ord1", {{"top", "casual"}, {"short", "casual"}, {"bag", "casual"}},
     "denim", "", "", "dotted", "stripes"},
    {"SHANGHAI5", "ord1", {{"dress", "party"}, {"scarf", "casual"}, {"jacket", "formal"}},
     "shimmer", "", "feather", "glitter", "oriental"},
    {"SHANGHAI6", "ord1", {{"dress", "party"}, {"bag", "party"}, {"shoes", "party"}},
     "glitter", "", "abstract", "", "stars"},
    {"SHANGHAI7", "ord1", {{"pant", "casual"}, {"bag", "casual"}, {"shoes", "casual"}},
     "knitted", "", "block", "anchor", ""},
    {"SHANGHAI1", "ord2", {{"top", "formal"}, {"skirt", "formal"}, {"scarf", "formal"}},
     "lace", "", "oriental", "", "floral"},
    {"SHANGHAI2", "ord2", {{"dress", "formal"}, {"scarf", "formal"}, {"jacket", "formal"}},
     "corduroy", "", "geometric", "broches", "floral"},
    {"SHANGHAI3", "ord2", {{"top", "party"}, {"skirt", "party"}, {"scarf", "party"}},
     "oriental", "floral", "shimmer", "", "bows"},
    {"SHANGHAI4", "ord2", {{"top", "casual"}, {"short", "casual"}, {"scarf", "casual"}},
     "checkers", "", "", "knitted", ""},
    {"SHANGHAI5", "ord2", {{"dress", "formal"}, {"scarf", "formal"}},
     "feather", "", "", "lace", "heartshaped"},
    {"SHANGHAI6", "ord2", {{"top", "party"}, {"pant", "party"}, {"jacket", "party"}},
     "animal", "", "stars", "glitter", "abstract"},
    {"SHANGHAI7", "ord2", {{"jacket", "casual"}, {"scarf", "casual"}}, "leather", "", "heart", "", "aztec"},

    // ---- CAPETOWN
    // Colourful party looks, safari neutrals and the beach.
    // CAPETOWN1 jazz singer: ord1 a festival night, ord2 a club show
    // CAPETOWN2 surfer: ord1 a surf contest, ord2 a beach barbecue
    // CAPETOWN3 safari guide: ord1 a safari trip, ord2 a beach holiday
    // CAPETOWN4 dancer: ord1 a dance show, ord2 a rehearsal
    // CAPETOWN5 fashion blogger: ord1 a city shoot, ord2 a launch party
    // CAPETOWN6 beach DJ: ord1 a beach party, ord2 a sunset party
    // CAPETOWN7 wine-estate owner: ord1 a wine auction (formal), ord2 a harvest day
    {"CAPETOWN1", "ord1", {{"dress", "party"}, {"bag", "party"}, {"shoes", "party"}},
     "shimmer", "", "music", "glitter", "animal"},
    {"CAPETOWN2", "ord1", {{"beachwear", "casual"}, {"sarong", "casual"}},
     "wavey", "", "shell", "", "stripes"},
    {"CAPETOWN3", "ord1", {{"bag", "casual"}, {"shoes", "casual"}},
     "animal", "funkyanimal", "leather", "", "aztec"},
    {"CAPETOWN4", "ord1", {{"top", "party"}, {"skirt", "party"}, {"shoes", "party"}},
     "geometric", "", "beads", "stars", ""},
    {"CAPETOWN5", "ord1", {{"top", "casual"}, {"pant", "casual"}, {"jacket", "casual"}},
     "denim", "", "", "floral", "belts"},
    {"CAPETOWN6", "ord1", {{"beachwear", "party"}, {"sarong", "party"}}, "glitter", "", "heart", "shell", ""},
    {"CAPETOWN7", "ord1", {{"jacket", "formal"}, {"bag", "formal"}, {"shoes", "formal"}},
     "leather", "", "corduroy", "broches", ""},
    {"CAPETOWN1", "ord2", {{"top", "party"}, {"skirt", "party"}, {"scarf", "party"}},
     "music", "", "glitter", "stars", "oriental"},
    {"CAPETOWN2", "ord2", {{"top", "casual"}, {"short", "casual"}, {"scarf", "party"}},
     "shell", "", "wavey", "anchor", ""},
    {"CAPETOWN3", "ord2", {{"beachwear", "casual"}, {"sarong", "casual"}},
     "aztec", "animal", "", "floral", "dotted"},
    {"CAPETOWN4", "ord2", {{"top", "casual"}, {"pant", "casual"}}, "stripes", "", "knitted", "", "funky"},
    {"CAPETOWN5", "ord2", {{"dress", "party"}, {"jacket", "party"}}, "lace", "", "", "bows", "heartshaped"},
    {"CAPETOWN6", "ord2", {{"top", "party"}, {"skirt", "party"}, {"scarf", "casual"}},
     "funkyanimal", "", "stars", "", "glitter"},
    {"CAPETOWN7", "ord2", {{"jacket", "casual"}, {"scarf", "casual"}},
     "knitted", "", "checkers", "block", ""},

    // ---- SAUPAULO
    // Carnival colour, football and the beach.
    // SAUPAULO1 samba dancer: ord1 the carnival parade, ord2 a samba-school party
    // SAUPAULO2 beach-volleyball player: ord1 a tournament, ord2 a beach day
    // SAUPAULO3 street musician: ord1 a street concert, ord2 a music festival
    // SAUPAULO4 carnival queen: ord1 a beach ball, ord2 the carnival ball
    // SAUPAULO5 football star: ord1 an awards night, ord2 a beach holiday
    // SAUPAULO6 lawyer: ord1 a day off, ord2 a court hearing
    // SAUPAULO7 coffee grower: ord1 a coffee fair, ord2 a farm day
    {"SAUPAULO1", "ord1", {{"top", "party"}, {"skirt", "party"}, {"bag", "party"}},
     "glitter", "", "heart", "shimmer", ""},
    {"SAUPAULO2", "ord1", {{"beachwear", "casual"}, {"sarong", "casual"}},
     "floral", "", "wavey", "", "anchor"},
    {"SAUPAULO3", "ord1", {{"top", "casual"}, {"short", "casual"}, {"scarf", "casual"}},
     "music", "", "stripes", "denim", ""},
    {"SAUPAULO4", "ord1", {{"beachwear", "party"}, {"sarong", "party"}},
     "shimmer", "glitter", "feather", "", "heart"},
    {"SAUPAULO5", "ord1", {{"bag", "party"}, {"shoes", "party"}}, "stars", "", "", "", "geometric"},
    {"SAUPAULO6", "ord1", {{"top", "casual"}, {"pant", "casual"}},
     "checkers", "", "denim", "abstract", "belts"},
    {"SAUPAULO7", "ord1", {{"bag", "casual"}, {"shoes", "casual"}, {"scarf", "casual"}},
     "knitted", "", "leather", "", "floral"},
    {"SAUPAULO1", "ord2", {{"top", "party"}, {"skirt", "party"}, {"scarf", "casual"}},
     "funkyanimal", "", "glitter", "", "beads"},
    {"SAUPAULO2", "ord2", {{"beachwear", "casual"}, {"sarong", "casual"}},
     "animal", "", "", "aztec", "shell"},
    {"SAUPAULO3", "ord2", {{"top", "casual"}, {"short", "casual"}}, "abstract", "", "", "", "dotted"},
    {"SAUPAULO4", "ord2", {{"dress", "party"}, {"scarf", "casual"}, {"jacket", "party"}},
     "feather", "", "shimmer", "broches", ""},
    {"SAUPAULO5", "ord2", {{"beachwear", "party"}, {"sarong", "party"}},
     "stripes", "", "glitter", "wavey", ""},
    {"SAUPAULO6", "ord2", {{"top", "formal"}, {"skirt", "formal"}, {"scarf", "casual"}},
     "leather", "", "", "oriental", "belts"},
    {"SAUPAULO7", "ord2", {{"jacket", "casual"}, {"scarf", "casual"}},
     "corduroy", "", "knitted", "denim", "lace"},

    // ---- NEWYORK
    // The last city: galas, galleries and summer pool parties.
    // NEWYORK1 stage actress: ord1 an opening night, ord2 an awards gala
    // NEWYORK2 socialite: ord1 a charity gala, ord2 a weekend brunch
    // NEWYORK3 photographer: ord1 a photo walk, ord2 a gallery show
    // NEWYORK4 pool-party hostess: ord1 a pool day, ord2 a pool party
    // NEWYORK5 gallery owner: ord1 an exhibition opening, ord2 a rooftop party
    // NEWYORK6 jazz musician: ord1 a club gig, ord2 a park concert
    // NEWYORK7 fashion student: ord1 a college day, ord2 an autumn walk
    {"NEWYORK1", "ord1", {{"dress", "party"}, {"jacket", "party"}}, "shimmer", "", "", "", "stars"},
    {"NEWYORK2", "ord1", {{"dress", "party"}, {"bag", "party"}, {"shoes", "party"}},
     "glitter", "lace", "broches", "", "floral"},
    {"NEWYORK3", "ord1", {{"bag", "casual"}, {"shoes", "casual"}}, "leather", "", "", "stripes", "belts"},
    {"NEWYORK4", "ord1", {{"beachwear", "casual"}, {"sarong", "casual"}}, "wavey", "", "heart", "shell", ""},
    {"NEWYORK5", "ord1", {{"dress", "formal"}, {"bag", "formal"}, {"shoes", "party"}},
     "abstract", "", "oriental", "", "broches"},
    {"NEWYORK6", "ord1", {{"jacket", "casual"}, {"shoes", "casual"}}, "denim", "", "music", "block", ""},
    {"NEWYORK7", "ord1", {{"dress", "casual"}, {"scarf", "casual"}}, "floral", "", "", "funky", "dotted"},
    {"NEWYORK1", "ord2", {{"dress", "party"}, {"scarf", "party"}, {"jacket", "party"}},
     "lace", "", "shimmer", "bows", "heartshaped"},
    {"NEWYORK2", "ord2", {{"top", "casual"}, {"skirt", "casual"}, {"jacket", "casual"}},
     "checkers", "", "denim", "", "heartshaped"},
    {"NEWYORK3", "ord2", {{"dress", "casual"}, {"jacket", "casual"}, {"scarf", "casual"}},
     "animal", "", "funkyanimal", "knitted", ""},
    {"NEWYORK4", "ord2", {{"beachwear", "party"}, {"sarong", "party"}}, "aztec", "", "", "glitter", "wavey"},
    {"NEWYORK5", "ord2", {{"top", "party"}, {"pant", "party"}, {"scarf", "casual"}},
     "geometric", "stripes", "stars", "", "abstract"},
    {"NEWYORK6", "ord2", {{"dress", "casual"}, {"scarf", "casual"}}, "corduroy", "", "music", "", "stripes"},
    {"NEWYORK7", "ord2", {{"jacket", "casual"}, {"scarf", "casual"}}, "knitted", "", "stripes", "denim", ""},
};

// The earlier form of 26 orders of SYDNEY to NEWYORK, before bags and shoes came to the later cities.
// Databases of older versions received these in the appended later-city orders; every other order of
// that generation is the same as its live order above. Hints are unchanged.
constinit const CareerOrder dataClass::olderCareerOrders[dataClass::kOlderCareerOrderCount] = {
    {"SYDNEY1", "ord1", {{"dress", "casual"}, {"jacket", "casual"}}, "wavey", "", "anchor", "denim", ""},
    {"SYDNEY4", "ord1", {{"scarf", "party"}, {"jacket", "party"}},
     "shimmer", "", "bows", "funkyanimal", "glitter"},
    {"SYDNEY6", "ord1", {{"dress", "formal"}, {"jacket", "formal"}, {"scarf", "formal"}},
     "lace", "glitter", "broches", "", "oriental"},
    {"SYDNEY7", "ord1", {{"jacket", "formal"}, {"scarf", "casual"}}, "leather", "", "", "geometric", "belts"},
    {"SYDNEY1", "ord2", {{"top", "casual"}, {"skirt", "casual"}, {"scarf", "casual"}},
     "denim", "", "anchor", "", "stripes"},
    {"TOKYO1", "ord1", {{"dress", "party"}, {"jacket", "party"}, {"scarf", "party"}},
     "glitter", "heartshaped", "shimmer", "", "stars"},
    {"TOKYO2", "ord1", {{"top", "casual"}, {"skirt", "casual"}, {"jacket", "casual"}},
     "funkyanimal", "", "bows", "checkers", ""},
    {"TOKYO5", "ord1", {{"top", "formal"}, {"pant", "formal"}, {"jacket", "formal"}},
     "leather", "", "geometric", "belts", "block"},
    {"TOKYO7", "ord1", {{"dress", "party"}, {"scarf", "party"}},
     "shimmer", "", "music", "glitter", "oriental"},
    {"SHANGHAI1", "ord1", {{"dress", "formal"}, {"jacket", "formal"}, {"scarf", "formal"}},
     "oriental", "", "broches", "lace", "floral"},
    {"SHANGHAI2", "ord1", {{"top", "formal"}, {"skirt", "formal"}, {"scarf", "formal"}},
     "leather", "", "geometric", "", "belts"},
    {"SHANGHAI3", "ord1", {{"scarf", "formal"}, {"jacket", "formal"}},
     "floral", "oriental", "shimmer", "beads", ""},
    {"SHANGHAI4", "ord1", {{"top", "casual"}, {"short", "casual"}}, "denim", "", "", "dotted", "stripes"},
    {"SHANGHAI6", "ord1", {{"dress", "party"}, {"scarf", "party"}, {"jacket", "party"}},
     "glitter", "", "abstract", "", "stars"},
    {"SHANGHAI7", "ord1", {{"top", "casual"}, {"pant", "casual"}, {"jacket", "casual"}},
     "knitted", "", "block", "anchor", ""},
    {"CAPETOWN1", "ord1", {{"dress", "party"}, {"jacket", "party"}, {"scarf", "party"}},
     "shimmer", "", "music", "glitter", "animal"},
    {"CAPETOWN3", "ord1", {{"top", "casual"}, {"short", "casual"}, {"scarf", "casual"}},
     "animal", "funkyanimal", "leather", "", "aztec"},
    {"CAPETOWN4", "ord1", {{"top", "party"}, {"skirt", "party"}}, "geometric", "", "beads", "stars", ""},
    {"CAPETOWN7", "ord1", {{"top", "formal"}, {"pant", "formal"}, {"jacket", "formal"}},
     "leather", "", "corduroy", "broches", ""},
    {"SAUPAULO1", "ord1", {{"top", "party"}, {"skirt", "party"}, {"scarf", "party"}},
     "glitter", "", "heart", "shimmer", ""},
    {"SAUPAULO5", "ord1", {{"scarf", "party"}, {"jacket", "party"}}, "stars", "", "", "", "geometric"},
    {"SAUPAULO7", "ord1", {{"top", "casual"}, {"short", "casual"}, {"scarf", "casual"}},
     "knitted", "", "leather", "", "floral"},
    {"NEWYORK2", "ord1", {{"dress", "party"}, {"jacket", "party"}, {"scarf", "party"}},
     "glitter", "lace", "broches", "", "floral"},
    {"NEWYORK3", "ord1", {{"jacket", "casual"}, {"scarf", "casual"}}, "leather", "", "", "stripes", "belts"},
    {"NEWYORK5", "ord1", {{"dress", "formal"}, {"scarf", "formal"}},
     "abstract", "", "oriental", "", "broches"},
    {"NEWYORK6", "ord1", {{"jacket", "casual"}, {"scarf", "casual"}}, "denim", "", "music", "block", ""},
};
// clang-format on
