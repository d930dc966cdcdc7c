/*
 * Builds the cheque printer settings dialog and saves what the user enters. The constructor first
 * loads the stored settings into m_lida and then fills two tabs of controls from it. Saving takes
 * the opposite path: doFormulario overlays the controls on a copy of m_lida, and btnGravarClick
 * writes the result to the settings file and keeps it in m_gravada for the caller. Leaving by
 * "Sair" rejects the dialog and m_gravada stays empty.
 */
#include "cheque/uConfigImp.h"

#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cheque {

namespace {

// The length limit also applies to the loaded text: a stored name of 25 characters in a field of
// 20 shows its first 20, and saving then stores only those.
QLineEdit *campo(QWidget *pai, const QString &nome, int tamanho, const QString &texto)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMaxLength(tamanho);
    e->setText(texto);
    return e;
}

} // namespace

TfrmConfigImp::TfrmConfigImp(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConfigImp"));
    setWindowTitle(QStringLiteral("Configuração de Impressora de Cheque"));
    setModal(true);

    // Must come before the controls are built, since each of them takes its starting value from
    // m_lida.
    platform::runHandler([&] { m_lida = LeConfiguracaoCheque(platform::IniFile(platform::settingsFilePath())); });

    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Configuração de Impressão"), this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPixelSize(16);
    titulo->setFont(fonte);
    layout->addWidget(titulo);
    layout->addWidget(new QLabel(QStringLiteral("Opções para Impressão do Cheque."), this));

    auto *abas = new QTabWidget(this);
    auto *impressora = new QWidget(abas);
    auto *formImpressora = new QFormLayout(impressora);
    m_modelo = new QComboBox(impressora);
    m_modelo->setObjectName(QStringLiteral("cbModelo"));
    m_modelo->addItems(ModelosImpressora());
    // The item is a position in ModelosImpressora(), and doFormulario hands the chosen position
    // back through defineItem, so the order of that list matters.
    m_modelo->setCurrentIndex(m_lida.item);
    formImpressora->addRow(QStringLiteral("Modelo da Impressora"), m_modelo);
    m_porta = new QComboBox(impressora);
    m_porta->setObjectName(QStringLiteral("cbPorta"));
    m_porta->setEditable(true);
    // The list goes in before the stored port is set: adding items to an empty combo box selects
    // the first one, and its text would replace the stored port.
    m_porta->addItems(PortasImpressora());
    // A stored port outside the list (a device path) stays as stored.
    m_porta->setEditText(m_lida.porta);
    formImpressora->addRow(QStringLiteral("Porta"), m_porta);
    m_verso = new QCheckBox(QStringLiteral("Imprimir Verso do Cheque"), impressora);
    m_verso->setObjectName(QStringLiteral("chkVerso"));
    m_verso->setChecked(m_lida.imprimeVerso);
    formImpressora->addRow(m_verso);
    abas->addTab(impressora, QStringLiteral("Configuração de Impressora"));

    auto *assinaturas = new QWidget(abas);
    auto *formAssinaturas = new QFormLayout(assinaturas);
    m_assinatura1 = campo(assinaturas, QStringLiteral("edAssinatura1"), 20, m_lida.assinatura1);
    m_tipo1 = campo(assinaturas, QStringLiteral("edTipoAssinatura1"), 18, m_lida.tipoAssinatura1);
    m_assinatura2 = campo(assinaturas, QStringLiteral("edAssinatura2"), 20, m_lida.assinatura2);
    m_tipo2 = campo(assinaturas, QStringLiteral("edTipoAssinatura2"), 18, m_lida.tipoAssinatura2);
    formAssinaturas->addRow(QStringLiteral("Assinatura 1"), m_assinatura1);
    formAssinaturas->addRow(QStringLiteral("Tipo da Assinatura 1"), m_tipo1);
    formAssinaturas->addRow(QStringLiteral("Assinatura 2"), m_assinatura2);
    formAssinaturas->addRow(QStringLiteral("Tipo da Assinatura 2"), m_tipo2);
    abas->addTab(assinaturas, QStringLiteral("Assinaturas"));
    layout->addWidget(abas);

    auto *botoes = new QHBoxLayout;
    auto *gravar = new QPushButton(QStringLiteral("Gravar Informações"), this);
    gravar->setObjectName(QStringLiteral("btnGravar"));
    auto *sair = new QPushButton(QStringLiteral("Sair"), this);
    sair->setObjectName(QStringLiteral("btnSair"));
    botoes->addStretch();
    botoes->addWidget(gravar);
    botoes->addWidget(sair);
    layout->addLayout(botoes);
    connect(gravar, &QPushButton::clicked, this, [this] { platform::runHandler([this] { btnGravarClick(); }); });
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmConfigImp::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_modelo->setFocus();
}

// Starting from m_lida carries over the settings that have no control here. The section counts as
// found because the result is meant to be written, so whoever receives it need not ask for a
// configuration again.
ConfiguracaoCheque TfrmConfigImp::doFormulario() const
{
    ConfiguracaoCheque c = m_lida;
    c.secaoEncontrada = true;
    c.defineItem(m_modelo->currentIndex());
    c.porta = m_porta->currentText();
    c.imprimeVerso = m_verso->isChecked();
    c.assinatura1 = m_assinatura1->text();
    c.tipoAssinatura1 = m_tipo1->text();
    c.assinatura2 = m_assinatura2->text();
    c.tipoAssinatura2 = m_tipo2->text();
    return c;
}

// m_gravada is set only after save() returns. If an exception leaves an earlier step, the caller
// sees no saved settings and the dialog is not accepted.
void TfrmConfigImp::btnGravarClick()
{
    const ConfiguracaoCheque c = doFormulario();
    platform::IniFile ini(platform::settingsFilePath());
    GravaConfiguracaoCheque(ini, c);
    ini.save();
    m_gravada = c;
    accept();
}

}
