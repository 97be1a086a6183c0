#pragma once
// The player-action dialogs: one page for every decision the manager takes about one player (the
// store's shown player). The page code picks the dialog: 301 buy or answer a purchase
// negotiation, 302 loan or answer a loan negotiation, 303 transfer status, 304 release, 305 new
// contract for an own player, 306 contract for a free agent, 320 put up for auction, 321 bid in an
// auction, 801 report a transfer as cheating.
//
// A dialog opens for a new action, for the own unsent action of its kind (edited), or for an
// action a page selected in the store (selectedActionId and selectedActionStamp, stamp 0 an own
// unsent one). A dialog that may not open shows why, with one "Cancel" button. Every button
// leaves with "back" (97); the queued action is then in the store's upload list.
//
// Sections: activation (checks and refusals, the selected action, widgets), buttons and the
// actions they queue, drawing, presses and keys, history.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/colours.h"
#include "ui/pageForm.h"

class button;
class clipArt;
class comboBox;
class lag;
class numberEditor;
class qvAction;
class qvGraphicSection;
class spiller;
class textEditor;

class gfkSpActions : public pageForm {
public:
    gfkSpActions();
    ~gfkSpActions() override;

    // 301-306 give dialogs 1-6, 320 gives 7, 321 gives 8, 801 gives 111; other codes leave 0.
    void setPageCode(int32_t code);
    void activate() override;
    void preDraw() override;
    int setGeometry(int windowHeight, int windowWidth, int pageLeft) override;
    // Mode 1 keeps the player and the selection; mode 2 the tab and a snapshot of the terms.
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;
    // The player picked on the exchange page goes into the first empty of the three slots; a full
    // set takes nothing.
    void addExchangePlayer(int32_t playerId);

    // Refusal reasons 1-9; 10 when the store refused to queue the action.
    enum reason : int32_t {
        onLoan = 1, biddingEnded, tooManyAuctions, openApproach, tooManyLoans, squadTooSmall, squadTooLarge,
        noFunds, restricted, queueRefused
    };

    // For tests.
    int32_t getDialogKind() const { return dialogKind; }
    bool isBlocked() const { return blocked; }
    int32_t getBlockReason() const { return blockReason; }
    int32_t getApproachState() const { return approachState; }
    bool isApproachOpen() const { return approachOpen; }
    bool isReadOnly() const { return readOnly; }
    bool isEditingOwnAction() const { return editingOwnAction; }
    int32_t getNegotiationStep() const { return negotiationStep; }
    int32_t getLateFeePercent() const { return lateFeePercent; }
    std::vector<std::string> buttonCaptions() const;
    std::vector<std::string> tabCaptions() const { return tabNames; }
    numberEditor* getAmountEditor() const { return amountEditor.get(); }
    numberEditor* getFeeEditor() const { return feeEditor.get(); }
    numberEditor* getLoanEditor() const { return loanEditor.get(); }
    numberEditor* getWageEditor(int slot) const;
    numberEditor* getSigningFeeEditor(int slot) const;
    numberEditor* getExpiryEditor(int slot) const;
    numberEditor* getDurationEditor() const { return durationEditor.get(); }
    numberEditor* getNextSaleEditor() const { return nextSaleEditor.get(); }
    textEditor* getCommentEditor() const { return commentEditor; }
    comboBox* getStatusChooser() const { return statusChooser; }
    comboBox* getPaymentChooser() const { return paymentChooser; }
    numberEditor* getAddOnFeeEditor() const { return addOnFeeEditor.get(); }
    int32_t getExchangePlayerId(int slot) const { return slot >= 0 && slot < 3 ? exchangePlayerIds[slot] : 0; }
    const std::string& getTitle() const { return title; }
    int32_t getSelectedTab() const { return selectedTab; }
    int32_t getContractVerdict(int slot) const { return slot >= 0 && slot < 3 ? contractVerdicts[slot] : 0; }

protected:
    int pressed(int id, int value) override;
    int pressedElsewhere(int x, int y) override;
    int keyPressed(const keyEvent& key) override;
    void drawPage(int pass) override;
    void hoverPage(int which, int x, int y) override;

private:
    // Activation
    bool runChecks();
    void block(int32_t why);
    void resolveSelectedAction();
    void findOtherClub();
    void createWidgets();
    void createContractEditors(int slot, const spiller* forPlayer, const qvAction* previous, int previousSlot);
    void createCommentEditor();
    void createPurchaseWidgets();
    void createLoanWidgets();
    void createStatusWidgets();
    void createAuctionWidgets();
    void createBidWidgets();
    void addNextSaleEditor(int32_t percent);
    void addAddOnEditors(int32_t appearances, int32_t fee);
    void setValuationChoices(numberEditor& editor, int32_t estimated);
    void setBidChoices(numberEditor& editor, int32_t minimum);
    void buildSections();
    void buildTitle();
    const lag* findClub(int32_t id) const;
    const spiller* exchangePlayer(int slot) const;

    // Buttons and what they queue
    void updateButtons();
    void evaluateContracts();
    void checkWageLimit();
    bool termsChanged() const;
    bool isAnswer() const;
    int pressButton(const std::string& caption);
    int showExchangePlayer(int slot);
    void removeUnsentAction();
    int queue(qvAction* action);
    qvAction* makeAction(bool snapshot);
    qvAction* makePurchaseAction(qvAction* target, bool snapshot);
    qvAction* makeLoanAction(qvAction* target);
    qvAction* makeResponse(int32_t responseKind);
    const char* commentText() const;
    int32_t otherClubOfApproach() const;

    // Drawing
    void layoutRows();
    void drawBlocked(int pass);
    void drawTexts(int pass);
    void drawPurchaseTexts(int pass);
    void drawContractTexts(int pass, int slot);
    void drawBidTexts(int pass);
    void layoutExchangeLines();
    // The slot whose name line is under the mouse point (lit when highlight), -1 none.
    int exchangeNameAt(int px, int py, bool highlight) const;
    void buildColours();
    void drawClampHint(int pass, const numberEditor* editor, const std::string& first, const std::string& second);
    bool anyChooserOpen() const;
    void closeChoosers();
    std::vector<numberEditor*> activeEditors() const;
    int rowTop(const qvGraphicSection* row) const;

    int32_t dialogKind = 0;
    int panelX = 50;
    int panelTop = 76;
    bool ownApproach = true;
    int32_t negotiationStep = 0;
    int32_t approachState = 0;
    bool approachOpen = true;
    bool showResponseResult = false;
    qvAction* selectedAction = nullptr;   // borrowed from the store's lists
    qvAction* approachAction = nullptr;
    qvAction* offerOnTable = nullptr;
    qvAction* valuesAction = nullptr;     // whose terms the editors start from
    qvAction* ownPreviousTerms = nullptr;
    qvAction* highestBid = nullptr;
    int valueColumnX = 165;
    bool blocked = false;
    int32_t blockReason = 0;
    bool readOnly = false;
    bool editingOwnAction = false;
    int32_t selectedTab = 0;
    int32_t contractSlot = 0;
    int32_t termsState = 0;
    bool allowed = true;
    int32_t contractVerdicts[3] = {0, 0, 0};
    int64_t serverNow = 0;
    int64_t auctionEnd = 0;
    int32_t lateFeePercent = 10;
    int32_t ownUnsentAmount = 0;   // thousands: the own unsent bid or offer the funds already count

    spiller* player = nullptr;             // the store's shown player while the page is current
    int32_t playerId = 0;                  // his id and club, kept for the history and the actions
    int32_t playerClubId = 0;
    const lag* playerClub = nullptr;
    const lag* offeringClub = nullptr;
    const lag* otherClub = nullptr;
    const lag* highestBidderClub = nullptr;
    const lag* reportedFrom = nullptr;
    const lag* reportedTo = nullptr;
    const lag* restrictedClub = nullptr;
    std::string otherComment;
    std::string title;
    // Decided once the dialog is built: the title's colour on the header bar (titleInText: white,
    // in the text pass), the other club's comment as it reads on its band.
    rgbColour titleColour = whiteColour;
    bool titleInText = true;
    std::string commentLabel;
    int commentLabelWidth = 0;
    int commentBandColour = 0;
    rgbColour commentTextColour = whiteColour;

    int32_t exchangePlayerIds[3] = {0, 0, 0};
    // The name lines of the exchange players shown, laid out with the rows: the name and its
    // width are taken again only when the slot's player changes.
    struct exchangeLine {
        int32_t id = 0;
        std::string name;
        int width = 0;
        int baseline = 0;  // page y
        bool shown = false;
    };
    exchangeLine exchangeLines[3];
    spiller* exchangeRecords = nullptr;   // owned: read from the players file

    textEditor* commentEditor = nullptr;  // owned by its form item
    comboBox* statusChooser = nullptr;    // owned by its form item
    std::unique_ptr<numberEditor> amountEditor, loanEditor, feeEditor, durationEditor;
    std::unique_ptr<numberEditor> nextSaleEditor, addOnAppearancesEditor, addOnFeeEditor;
    std::unique_ptr<numberEditor> wageEditors[3], signingFeeEditors[3], expiryEditors[3];
    int32_t addOnOrder[2] = {0, 0};   // which line (1 or 2) the next-sale and add-on lines take
    std::unique_ptr<clipArt> addExchangeIcon, removeExchangeIcons[3];
    std::unique_ptr<clipArt> addPaymentIcon, removeNextSaleIcon, removeAddOnIcon;
    comboBox* paymentChooser = nullptr;   // owned by its form item
    std::vector<std::unique_ptr<button>> buttons;
    std::vector<std::string> buttonNames;
    std::vector<std::string> tabNames;
    int32_t builtTermsState = -1;
    bool builtAllowed = false;

    qvGraphicSection* sections = nullptr;   // owned chain
    qvGraphicSection* generalRow = nullptr;
    qvGraphicSection* amountRow = nullptr;
    qvGraphicSection* commentRow = nullptr;
    qvGraphicSection* exchangeRow = nullptr;
    qvGraphicSection* paymentsRow = nullptr;
    qvGraphicSection* wageDemandRow = nullptr;
    qvGraphicSection* responseRow = nullptr;
    int responseBoxWidth = 0;  // fits the longer of the two answers
    qvGraphicSection* lateFeeRow = nullptr;
    qvGraphicSection* wageRow = nullptr;
    qvGraphicSection* signingRow = nullptr;
    int commentShift = 0;
};
