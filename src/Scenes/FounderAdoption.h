#pragma once
// Until the story and the adoption certificate exist, a new family starts
// as the certificate's new-family mode would start it: the household is
// emptied, a stranger of 24 to 29 shown years joins it, looks round the
// house, starts a new generation and is shown and selected.
namespace FounderAdoption {
void AdoptFounder();
} // namespace FounderAdoption
