/*
 * Sets up the database on a first run: the delivered file is renamed after the chosen city and
 * exercise, and the settings are pointed at the new name. btnOKClick does this work in an order
 * that can be undone, renaming first, saving the settings second and restoring the old name if
 * saving fails. PodeFechar guards every way out, so the form stays open after a failure and closes
 * only on cancel or success. Success also asks the program to end, because the new settings take
 * effect at the next start.
 */
#include "FSelecionaCidade.h"

#include "app/uConfiguraBanco.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Its order is the order shown in the city box.
const QStringList &MunicipiosDoCeara()
{
    static const QStringList municipios = {
    u"ABAIARA"_s, u"ACARAPE"_s, u"ACARAÚ"_s, u"ACOPIARA"_s, u"AIUABA"_s, u"ALCÂNTARAS"_s, u"ALTANEIRA"_s,
    u"ALTO SANTO"_s, u"AMONTADA"_s, u"ANTONINA DO NORTE"_s, u"APUIARÉS"_s, u"AQUIRAZ"_s, u"ARACATI"_s,
    u"ARACOIABA"_s, u"ARARENDÁ"_s, u"ARARIPE"_s, u"ARATUBA"_s, u"ARNEIROZ"_s, u"ASSARÉ"_s, u"AURORA"_s, u"BAIXIO"_s,
    u"BANABUIÚ"_s, u"BARBALHA"_s, u"BARREIRA"_s, u"BARRO"_s, u"BARROQUINHA"_s, u"BATURITÉ"_s, u"BEBERIBE"_s,
    u"BELA CRUZ"_s, u"BOA VIAGEM"_s, u"BREJO SANTO"_s, u"CAMOCIM"_s, u"CAMPOS SALES"_s, u"CANINDÉ"_s,
    u"CAPISTRANO"_s, u"CARIDADE"_s, u"CARIRÉ"_s, u"CARIRIAÇU"_s, u"CARIÚS"_s, u"CARNAUBAL"_s, u"CASCAVEL"_s,
    u"CATARINA"_s, u"CATUNDA"_s, u"CAUCAIA"_s, u"CEDRO"_s, u"CHAVAL"_s, u"CHORÓ"_s, u"CHOROZINHO"_s, u"COREAÚ"_s,
    u"CRATEÚS"_s, u"CRATO"_s, u"CROATÁ"_s, u"CRUZ"_s, u"DEPUTADO IRAPUAN PINHEIRO"_s, u"ERERÊ"_s, u"EUSÉBIO"_s,
    u"FARIAS BRITO"_s, u"FORQUILHA"_s, u"FORTALEZA"_s, u"FORTIM"_s, u"FRECHEIRINHA"_s, u"GENERAL SAMPAIO"_s,
    u"GRAÇA"_s, u"GRANJA"_s, u"GRANJEIRO"_s, u"GROAÍRAS"_s, u"GUAIÚBA"_s, u"GUARACIABA DO NORTE"_s,
    u"GUARAMIRANGA"_s, u"HIDROLÂNDIA"_s, u"HORIZONTE"_s, u"IBARETAMA"_s, u"IBIAPINA"_s, u"IBICUITINGA"_s,
    u"ICAPUÍ"_s, u"ICÓ"_s, u"IGUATU"_s, u"INDEPENDÊNCIA"_s, u"IPAPORANGA"_s, u"IPAUMIRIM"_s, u"IPU"_s, u"IPUEIRAS"_s,
    u"IRACEMA"_s, u"IRAUÇUBA"_s, u"ITAIÇABA"_s, u"ITAITINGA"_s, u"ITAPAJÉ"_s, u"ITAPIPOCA"_s, u"ITAPIÚNA"_s,
    u"ITAREMA"_s, u"ITATIRA"_s, u"JAGUARETAMA"_s, u"JAGUARIBARA"_s, u"JAGUARIBE"_s, u"JAGUARUANA"_s, u"JARDIM"_s,
    u"JATI"_s, u"JIJOCA DE JERICOACOARA"_s, u"JUAZEIRO DO NORTE"_s, u"JUCÁS"_s, u"LAVRAS DA MANGABEIRA"_s,
    u"LIMOEIRO DO NORTE"_s, u"MADALENA"_s, u"MARACANAÚ"_s, u"MARANGUAPE"_s, u"MARCO"_s, u"MARTINÓPOLE"_s,
    u"MASSAPÊ"_s, u"MAURITI"_s, u"MERUOCA"_s, u"MILAGRES"_s, u"MILHÃ"_s, u"MIRAÍMA"_s, u"MISSÃO VELHA"_s,
    u"MOMBAÇA"_s, u"MONSENHOR TABOSA"_s, u"MORADA NOVA"_s, u"MORAÚJO"_s, u"MORRINHOS"_s, u"MUCAMBO"_s, u"MULUNGU"_s,
    u"NOVA OLINDA"_s, u"NOVA RUSSAS"_s, u"NOVO ORIENTE"_s, u"OCARA"_s, u"ORÓS"_s, u"PACAJUS"_s, u"PACATUBA"_s,
    u"PACOTI"_s, u"PACUJÁ"_s, u"PALHANO"_s, u"PALMÁCIA"_s, u"PARACURU"_s, u"PARAIPABA"_s, u"PARAMBU"_s,
    u"PARAMOTI"_s, u"PEDRA BRANCA"_s, u"PENAFORTE"_s, u"PENTECOSTE"_s, u"PEREIRO"_s, u"PINDORETAMA"_s,
    u"PIQUET CARNEIRO"_s, u"PIRES FERREIRA"_s, u"PORANGA"_s, u"PORTEIRAS"_s, u"POTENGI"_s, u"POTIRETAMA"_s,
    u"QUITERIANÓPOLIS"_s, u"QUIXADÁ"_s, u"QUIXELÔ"_s, u"QUIXERAMOBIM"_s, u"QUIXERÉ"_s, u"REDENÇÃO"_s, u"RERIUTABA"_s,
    u"RUSSAS"_s, u"SABOEIRO"_s, u"SALITRE"_s, u"SANTA QUITÉRIA"_s, u"SANTANA DO ACARAÚ"_s, u"SANTANA DO CARIRI"_s,
    u"SÃO BENEDITO"_s, u"SÃO GONÇALO DO AMARANTE"_s, u"SÃO JOÃO DO JAGUARIBE"_s, u"SÃO LUÍS DO CURU"_s,
    u"SENADOR POMPEU"_s, u"SENADOR SÁ"_s, u"SOBRAL"_s, u"SOLONÓPOLE"_s, u"TABULEIRO DO NORTE"_s, u"TAMBORIL"_s,
    u"TARRAFAS"_s, u"TAUÁ"_s, u"TEJUÇUOCA"_s, u"TIANGUÁ"_s, u"TRAIRI"_s, u"TURURU"_s, u"UBAJARA"_s, u"UMARI"_s,
    u"UMIRIM"_s, u"URUBURETAMA"_s, u"URUOCA"_s, u"VARJOTA"_s, u"VÁRZEA ALEGRE"_s, u"VIÇOSA DO CEARÁ"_s
    };
    return municipios;
}

// Names the file as it is before configuration. After a successful OK nothing has this name any
// more, so a later run of the form finds no file to rename.
QString BancoEntregue()
{
    return platform::mapFixedFilePath(u"C:\\QUARVO\\CONTABILIDADE\\DADOS\\VARNEO.FDB"_s);
}

// Keeps the typed text from changing the folder of the new file: "SOBRAL" passes, while "A/B",
// "..\X" and text with a tab or line break fail. An empty text passes, so btnOKClick tests the
// city for emptiness on its own.
bool TextoSeguroParaArquivo(const QString &texto)
{
    if (texto.contains(u'/') || texto.contains(u'\\') || texto.contains(u".."_s))
        return false;
    for (const QChar c : texto) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

TfrmSelecionaCidade::TfrmSelecionaCidade(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmSelecionaCidade"_s);
    setWindowTitle(u"Configuração do banco de dados"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *titulo = new QLabel(u"<b>Configuração do banco de dados</b>"_s, this);
    auto *subtitulo =
        new QLabel(u"Selecione na lista abaixo a sua cidade e informe também o exercício."_s, this);
    cboCidade = new QComboBox(this);
    cboCidade->setObjectName(u"cboCidade"_s);
    cboCidade->setEditable(true);
    // Typed names stay out of the list; by default an editable combo box adds them when Enter is
    // pressed.
    cboCidade->setInsertPolicy(QComboBox::NoInsert);
    cboCidade->addItems(MunicipiosDoCeara());
    // Filling an empty combo box selects its first item. Without this reset the form would open
    // with ABAIARA chosen, and OK would accept it although the user picked nothing.
    cboCidade->setCurrentIndex(-1);
    cboCidade->setEditText(QString());
    // Typed text in capitals.
    connect(cboCidade->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &texto) {
        const QString maiusculas = texto.toUpper();
        if (maiusculas != texto) {
            // setText moves the cursor to the end. Typing "b" into "SORAL" after "SO" gives
            // "SObRAL" with the cursor at 3, and it must be back at 3 for the next letter to land
            // in place.
            const int cursor = cboCidade->lineEdit()->cursorPosition();
            cboCidade->lineEdit()->setText(maiusculas);
            cboCidade->lineEdit()->setCursorPosition(cursor);
        }
    });
    edtExercicio = new QLineEdit(this);
    edtExercicio->setObjectName(u"edtExercicio"_s);
    edtExercicio->setMaxLength(4);
    // The pattern also accepts fewer than four digits, otherwise the field could not be cleared
    // and retyped.
    edtExercicio->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,4}"_s), edtExercicio));
    edtExercicio->setText(QDate::currentDate().toString(u"yyyy"_s));

    btnOK = new QPushButton(u"&OK"_s, this);
    btnOK->setObjectName(u"btnOK"_s);
    // Enter triggers OK from the input fields. Cancel gives up auto-default so that it does not
    // take over this role when it has the focus.
    btnOK->setDefault(true);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    btnCancelar->setAutoDefault(false);

    auto *form = new QFormLayout;
    form->addRow(u"Cidade"_s, cboCidade);
    form->addRow(u"Exercício"_s, edtExercicio);
    auto *botoes = new QDialogButtonBox(this);
    botoes->addButton(btnOK, QDialogButtonBox::AcceptRole);
    botoes->addButton(btnCancelar, QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(subtitulo);
    layout->addLayout(form);
    layout->addWidget(botoes);

    // The buttons are connected directly: the box's accepted/rejected signals
    // would bypass the handlers.
    connect(btnOK, &QPushButton::clicked, this, [this] { platform::runHandler([this] { btnOKClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

void TfrmSelecionaCidade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    cboCidade->setFocus();
}

// The title bar's close button ends here and is ignored until PodeFechar is set, so the form is
// left through cancel or a completed OK.
void TfrmSelecionaCidade::closeEvent(QCloseEvent *event)
{
    if (PodeFechar)
        event->accept();
    else
        event->ignore();
}

// Applies the same rule to callers that reject the dialog without a close event.
void TfrmSelecionaCidade::reject()
{
    if (PodeFechar)
        QDialog::reject();
}

void TfrmSelecionaCidade::keyPressEvent(QKeyEvent *event)
{
    // Esc is the cancel button's key.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would turn this key into reject(), which refuses while PodeFechar is false;
        // calling the handler sets the flag first.
        btnCancelarClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Leaves file and settings untouched and, unlike a successful OK, does not call EncerraPrograma.
void TfrmSelecionaCidade::btnCancelarClick()
{
    PodeFechar = true;
    QDialog::reject();
}

// Each early return leaves PodeFechar false, so the form stays open with the input as typed. The
// checks on the text come before any file is touched.
void TfrmSelecionaCidade::btnOKClick()
{
    using platform::prompt;
    using platform::PromptIcon;
    // Capitals are forced again here because the correction in the edit box reacts only to user
    // edits, and this text becomes the file name.
    const QString cidade = cboCidade->currentText().toUpper();
    const QString exercicio = edtExercicio->text();
    if (cidade.isEmpty()) {
        prompt().message(u"Erro"_s, u"Atenção, é necessário informar o nome da cidade antes de prosseguir."_s,
                         PromptIcon::Error);
        return;
    }
    if (!TextoSeguroParaArquivo(cidade) || !TextoSeguroParaArquivo(exercicio)) {
        prompt().message(u"Erro"_s,
                         u"O nome da cidade e o exercício formam o nome do arquivo do banco de dados: não podem "
                         "conter \"/\", \"\\\", \"..\" nem caracteres de controle."_s,
                         PromptIcon::Error);
        return;
    }
    const QString entregue = BancoEntregue();
    // Without the delivered file there is nothing to rename; neither disk nor settings have
    // changed at this point.
    if (!QFileInfo::exists(entregue))
        return;
    // The new file stays in the delivered file's folder. City "SOBRAL" and exercise "2024" give
    // "SOBRAL2024.FDB" there.
    const QString novo = QFileInfo(entregue).absolutePath() + u'/' + cidade + exercicio + u".FDB"_s;
    const QString falha = u"Ocorreu um erro ao tentar renomear o arquivo!"_s;
    // QFile::rename does not overwrite. If a database for this city and exercise already exists,
    // the call fails, both files stay as they are and the message appears.
    if (!QFile::rename(entregue, novo)) {
        prompt().message(u"Erro"_s, falha, PromptIcon::Error);
        return;
    }
    try {
        // Caminho and Database must hold the same full path, while Nome takes the bare file name
        // that the login dialog reads for its title. Saving comes after the rename so that the
        // settings do not name a file that was never created.
        platform::IniFile ini(platform::settingsFilePath());
        ini.setValue(u"EntidadeAtual"_s, u"Caminho"_s, novo);
        ini.setValue(u"EntidadeAtual"_s, u"Nome"_s, cidade + exercicio + u".FDB"_s);
        ini.setValue(u"varneoCon"_s, u"Database"_s, novo);
        ini.save();
    } catch (const VarneoError &) {
        // The settings still name the delivered file: give it its name back.
        QFile::rename(novo, entregue);
        prompt().message(u"Erro"_s, falha, PromptIcon::Error);
        return;
    }
    prompt().message(u"Informação"_s,
                     u"O sistema foi configurado com sucesso! Reinicie o sistema para que as alterações sejam "
                     "aplicadas."_s,
                     PromptIcon::Information);
    // Reached only when both the rename and the save succeeded. The request to end makes the entry
    // callback in RegistraLoginEConfiguracao return without showing the login.
    PodeFechar = true;
    EncerraPrograma();
    accept();
}

// Blocks until the form closes and drops the dialog result, since success is signalled through
// EncerraPrograma. It has no parent, so it can run without a main window.
void MostraFormularioSelecionaCidade()
{
    TfrmSelecionaCidade formulario;
    formulario.exec();
}
