/*
 * Builds the findings report from the database and offers it through a dialog that exists at most
 * once at a time. The page layout is made first, with places that refer to variables and fields by
 * name; the queries then supply the header values and the rows. The dialog's static entries set
 * its tag and module and then either run the report directly or open the window, whose button runs
 * the same method. That method takes the connection and the current governo from the main window
 * at the moment it runs.
 */
#include "FErroSim.h"

#include "FPrincipal.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// QPointer resets itself to null when the dialog is deleted, which is how instancia knows to
// create a new one.
QPointer<TErroSim> ErroSim;

using namespace platform::report;

namespace {

// Gives 195.9, the printable width; it has to follow the page size and the left and right margins
// of 10 set in modeloErroSim.
constexpr double Largura = 215.9 - 20;   // Letter minus the margins

// Fixes only the layout. The report has no rows and no variables until RelatorioErroSim fills them
// in, so the names used here must match the ones set there and the columns of SIM_ERROS.
Report modeloErroSim()
{
    Report r;
    r.name = QStringLiteral("Erros/Avisos");
    r.pageSize = QPageSize(QPageSize::Letter);
    r.margins = QMarginsF(10, 10, 10, 10);

    Font nome;
    nome.size = 12;
    nome.bold = true;
    Font titulo;
    titulo.size = 10;
    titulo.bold = true;
    r.pageHeader.height = 24;
    r.pageHeader.add(Item::picture({0, 0, 20, 11}, QStringLiteral("ENTIMAGEM")));
    r.pageHeader.add(Item::variable({0, 2, Largura, 8}, QStringLiteral("ENTNOME"), Align::Center)
                         .withFont(nome)
                         .withBackground(QColor(235, 235, 235)));
    r.pageHeader.add(Item::rule({0, 12, Largura, 0}));
    r.pageHeader.add(Item::label({0, 14, Largura, 6}, TituloErroSim, Align::Center).withFont(titulo));
    r.pageHeader.add(Item::rule({0, 22, Largura, 0}));

    Font rotulo;
    rotulo.bold = true;
    // Adds one line to the band: a bold label 25 wide, then the value from 27 to the right edge,
    // 168.9 wide.
    const auto linha = [&](double y, const QString &texto, TextFunction valor) {
        r.master.band.add(Item::label({0, y, 25, 5}, texto).withFont(rotulo));
        r.master.band.add(Item::computed({27, y, Largura - 27, 5}, std::move(valor)).stretched());
    };
    // The field name is captured by value because the returned function is called when the report
    // is prepared, after this function has ended.
    const auto campo = [](const QString &nomeCampo) {
        return [nomeCampo](const Context &c) { return formatValue(c.field(nomeCampo)); };
    };
    linha(1, QStringLiteral("Tabela"), [](const Context &c) {
        return formatValue(c.field(QStringLiteral("TABELA"))) + QStringLiteral(" - ")
               + formatValue(c.field(QStringLiteral("OCORRENCIA3")));
    });
    linha(6, QStringLiteral("Com"), campo(QStringLiteral("RELACAO")));
    linha(11, QStringLiteral("Campo"), campo(QStringLiteral("CAMPO")));
    linha(16, QStringLiteral("Erro"), campo(QStringLiteral("ERRO")));
    linha(21, QStringLiteral("Ocorrência"), campo(QStringLiteral("OCORRENCIA1")));
    linha(26, QStringLiteral("Dado"), campo(QStringLiteral("OCORRENCIA2")));
    r.master.band.add(Item::rule({0, 32, Largura, 0}));
    // The six lines start at 1 and step by 5, so the last spans 26 to 31; the rule at 32 then
    // separates one finding from the next. A further line means moving the rule and raising this
    // height.
    r.master.band.height = 33;

    r.summary.height = 12;
    r.summary.add(Item::label({0, 2, Largura, 8}, FechamentoErroSim).stretched());

    r.pageFooter.height = 8;
    r.pageFooter.add(Item::label({0, 2, Largura / 2, 5}, RodapeErroSim));
    return r;
}

}

Report RelatorioErroSim(platform::Database &db, const QString &codigoGoverno, const QString &modulo)
{
    bool ok = false;
    // Surrounding spaces are accepted, so " 12 " gives 12; an empty text or "1a" throws before any
    // query runs.
    const int governo = codigoGoverno.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(codigoGoverno));

    Report r = modeloErroSim();
    auto cabecalho = db.query(QStringLiteral("SELECT ENTIMAGEM,ENTEXERCICIO,ENTNOME FROM ENTIDADE WHERE ENTGOVERNO=:PGOV"));
    cabecalho.bind(QStringLiteral("PGOV"), governo).exec();
    QString imagem, exercicio, nome;
    // Without an ENTIDADE row the three texts stay empty and the findings are still reported,
    // under a blank name.
    if (cabecalho.next()) {
        imagem = cabecalho.text(QStringLiteral("ENTIMAGEM"));
        // Keeps a null year apart from a number, so that it prints as empty text.
        exercicio = cabecalho.isNull(QStringLiteral("ENTEXERCICIO"))
                        ? QString()
                        : QString::number(cabecalho.integer(QStringLiteral("ENTEXERCICIO")));
        nome = cabecalho.text(QStringLiteral("ENTNOME"));
    }
    r.variables[QStringLiteral("EXERCICIIO")] = exercicio;
    const QString logotipo = imagem.isEmpty() ? QString() : platform::mapFixedPath(imagem);
    // The path is used only if the file exists at this moment; a stored path to a missing file is
    // treated like no picture.
    if (!logotipo.isEmpty() && QFileInfo(logotipo).isFile())
        r.variables[QStringLiteral("ENTIMAGEM")] = logotipo;
    else
        r.variables[QStringLiteral("ENTIMAGEM")] = 2;

    // The governo's findings and those of no governo, of the one module; other
    // governos' and other modules' runs keep theirs.
    auto achados = db.query(modulo.isEmpty()
                                ? QStringLiteral("SELECT * FROM SIM_ERROS WHERE (GOVERNO = :PGOV OR GOVERNO IS NULL) "
                                                 "AND MODULO IS NULL ORDER BY OCORRENCIA3,TABELA")
                                : QStringLiteral("SELECT * FROM SIM_ERROS WHERE (GOVERNO = :PGOV OR GOVERNO IS NULL) "
                                                 "AND MODULO = :PMOD ORDER BY OCORRENCIA3,TABELA"));
    achados.bind(QStringLiteral("PGOV"), governo);
    // The query for an empty module tests MODULO IS NULL and has no PMOD parameter, so it is bound
    // only for the other one.
    if (!modulo.isEmpty())
        achados.bind(QStringLiteral("PMOD"), modulo);
    achados.exec();
    r.master.rows = Rows::fromQuery(achados);

    r.variables[QStringLiteral("ENTNOME")] = nome;
    return r;
}

// Neither option starts selected, so opcao gives -1 until the user or selecionaOpcao picks one.
TErroSim::TErroSim(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ErroSim"));
    setWindowTitle(QStringLiteral("Erro!"));
    // Closing the window destroys it and its state. A window that imprimeDireto created is not
    // shown and so lives on until it is closed or its parent is destroyed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    RadioGroup1 = new QGroupBox(QStringLiteral(" Opções"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *grade = new QGridLayout(RadioGroup1);
    // The array index is the option number used by selecionaOpcao and opcao. Radio buttons with
    // the same parent exclude each other, so at most one is checked.
    m_opcoes[0] = new QRadioButton(QStringLiteral("Imprimir"), RadioGroup1);
    m_opcoes[1] = new QRadioButton(QStringLiteral("Continuar e Imprimir só no Final"), RadioGroup1);
    grade->addWidget(m_opcoes[0], 0, 0);
    grade->addWidget(m_opcoes[1], 0, 1);
    layout->addWidget(RadioGroup1);
    CheckBox1 = new QCheckBox(QStringLiteral("Aplicar para todos"), this);
    layout->addWidget(CheckBox1);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    layout->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { platform::runHandler([this] { BitBtn1Click(); }); });
}

void TErroSim::selecionaOpcao(int indice)
{
    // Any other index is ignored and leaves the current choice as it was.
    if (indice >= 0 && indice < 2)
        m_opcoes[indice]->setChecked(true);
}

int TErroSim::opcao() const
{
    for (int i = 0; i < 2; ++i)
        if (m_opcoes[i]->isChecked())
            return i;
    return -1;
}

// Without a main window there is no connection or governo, and nothing happens. When called from
// imprimeDireto rather than the button, a ConversionError reaches that caller directly. The dialog
// is not closed here.
void TErroSim::BitBtn1Click()
{
    if (!Principal)
        return;
    Report relatorio = RelatorioErroSim(Principal->SQLConnection1, Principal->CodigoGoverno, Modulo);
    showPreview(relatorio.prepare());
}

TErroSim &TErroSim::instancia()
{
    // The main window becomes the parent and so destroys the dialog along with itself.
    if (!ErroSim)
        ErroSim = new TErroSim(Principal);
    return *ErroSim;
}

void TErroSim::imprimeDireto(int tag, const QString &modulo)
{
    TErroSim &janela = instancia();
    janela.selecionaOpcao(0);
    janela.Tag = tag;
    // Must be set before BitBtn1Click reads it; the window may still hold the module of an earlier
    // call.
    janela.Modulo = modulo;
    janela.BitBtn1Click();
}

void TErroSim::mostraModal(int tag, const QString &modulo)
{
    TErroSim &janela = instancia();
    janela.Tag = tag;
    janela.Modulo = modulo;
    // exec deletes the dialog on return because of WA_DeleteOnClose, so janela must not be used
    // after this line.
    janela.exec();
}

void TErroSim::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QApplication::beep();
}
