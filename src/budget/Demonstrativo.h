#pragma once
// The printed budget statements: one description per statement (window class,
// caption, kind, texts, columns and the routine that reads the budget into
// printed rows and variables) on the report layer; one header and page footer
// for all of them; one window class made from a description, created into
// one reference per class, that the budget printing window runs.
#include "budget/SomasOrcamento.h"
#include "platform/Report.h"

#include <QPageSize>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class Database;
class MainWindow;
}

namespace budget {

// How the printing window runs the statement's window.
enum class TipoDemonstrativo {
    Oculto,     // never shown: run and closed by the caller
    Opcoes,     // shown for the user to choose the sphere and run it
    Progresso,  // shown with its progress label while the caller runs it
};

struct ColunaDemonstrativo {
    QString titulo;
    double esquerda = 0;   // mm from the left margin
    double largura = 0;
    platform::report::Align alinhamento = platform::report::Align::Left;
};

struct DescricaoDemonstrativo;

// What a statement's routine works with. The routine fills the report's body
// (master rows and bands, group and footer bands, summary) and its variables;
// every printed value is computed here, before any band prints.
struct ContextoDemonstrativo {
    platform::Database &db;
    SomasOrcamento &somas;
    int esfera = Geral;   // the sphere chosen in an options window
    platform::report::Report &relatorio;
    double largura = 0;   // printable width in mm
    // Further report pages printed after relatorio in the same document,
    // numbered with it (made by NovaPaginaDemonstrativo).
    std::vector<platform::report::Report> seguintes{};
    const DescricaoDemonstrativo *descricao = nullptr;
};

struct DescricaoDemonstrativo {
    QString classe;    // window class ("TRelReceitaFonte")
    QString legenda;   // window caption
    TipoDemonstrativo tipo = TipoDemonstrativo::Oculto;
    QString botao = QStringLiteral("&Visualizar");
    QString botaoCancelar = QStringLiteral("Cance&lar");
    QString titulo;              // may name variables as "[CAB2]"
    QStringList linhasLegais;    // under the title; may name variables too
    QString variavelExercicio = QStringLiteral("EXERCICIO");   // or "EXERCICIIO"
    std::vector<ColunaDemonstrativo> colunas;   // a title may hold "\n" between its lines
    // Headings over groups of columns, a row above the columns' titles.
    std::vector<ColunaDemonstrativo> grupos;
    QPageSize::PageSizeId pagina = QPageSize::Letter;
    bool paisagem = false;
    bool cabecalhoEmCadaPagina = false;   // page header; else the report title band
    QString rodape = QString::fromUtf8("Sistema VARNEO - Módulo: Orçamento Público");
    QString paginacao = QString::fromUtf8("Página.: %1 / %2");   // %1 the page, %2 the pages
    std::function<void(ContextoDemonstrativo &)> monta;
    // The labels a progress window shows above its progress label.
    QStringList legendasProgresso;
};

// The header row of every statement: the first of the entities joined to their
// state (ENTCOD order).
struct CabecalhoOrcamento {
    QString exercicio;        // ENTEXERCICIO; empty without a row
    QString estado;           // UNIFEDERATIVADESC
    QString imagem;           // the logo file, mapped; empty when it names no file
};
CabecalhoOrcamento LeCabecalhoOrcamento(platform::Database &db);

// The whole statement: variables ENTNOME, ENTIMAGEM (file or 2), ESTADO and the
// exercise variable, header and page footer, then the statement's body, read
// in one transaction with one sums service.
platform::report::Report MontaDemonstrativo(const DescricaoDemonstrativo &descricao, platform::Database &db,
                                            const QString &nomeEntidade, int esfera = Geral);

// The whole statement prepared: the report and its further pages, numbered
// over all; aCadaPagina hears the number of each page of the report as it starts.
platform::report::PreparedReport PreparaDemonstrativo(const DescricaoDemonstrativo &descricao, platform::Database &db,
                                                      const QString &nomeEntidade, int esfera = Geral,
                                                      const std::function<void(int pagina)> &aCadaPagina = {});
// A further page of the statement: the statement's header with another title,
// legal lines and columns, the same variables and page footer.
platform::report::Report &NovaPaginaDemonstrativo(ContextoDemonstrativo &c, const QString &titulo,
                                                  const QStringList &linhasLegais,
                                                  const std::vector<ColunaDemonstrativo> &colunas);

// Amount cells: Currency values print "1.234,56".
platform::report::Item ValorNaColuna(const DescricaoDemonstrativo &d, int coluna, const QString &campo, double topo = 0,
                                     double altura = 4.5);
platform::report::Item TextoNaColuna(const DescricaoDemonstrativo &d, int coluna, const QString &campo,
                                     double topo = 0, double altura = 4.5);

// Bold text of the statements.
platform::report::Font FonteNegrito(double tamanho = 9);
// A description whose routine is given the description itself.
DescricaoDemonstrativo ComRotina(DescricaoDemonstrativo d,
                                 void (*monta)(const DescricaoDemonstrativo &, ContextoDemonstrativo &));

// The statements known to the printing window, by window class.
void RegistraDemonstrativo(DescricaoDemonstrativo descricao);
const DescricaoDemonstrativo *Demonstrativo(const QString &classe);

class TRelatorioOrcamento : public QWidget {
public:
    TRelatorioOrcamento(const DescricaoDemonstrativo &descricao, platform::Database &db, QString nomeEntidade,
                        QWidget *parent = nullptr);

    QPushButton *BitBtn1 = nullptr;      // run
    QPushButton *BitBtn2 = nullptr;      // cancel (options windows)
    QGroupBox *RadioGroup1 = nullptr;    // sphere (options windows)
    QLabel *Label1 = nullptr;            // progress (progress window)

    const DescricaoDemonstrativo &descricao() const { return m_descricao; }
    int esfera() const;   // RadioGroup1's item index (Geral without it)
    void selecionaEsfera(int indice);

    // Prepares the statement anew and shows the preview; throws on failure.
    void BitBtn1Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    DescricaoDemonstrativo m_descricao;
    platform::Database &m_db;
    QString m_entidade;
};

// The one reference of a statement window's class.
QPointer<QWidget> &ReferenciaDemonstrativo(const QString &classe);

// A window of the registered description, for the main window's connection.
TRelatorioOrcamento *CriaDemonstrativo(platform::MainWindow &principal, const QString &classe);

// The revenue column of the statements by source: the natures of levels 1
// and 2 with a forecast (DESCRICAO, VALOR; the others indented by the given
// blanks); VALORTOTAL := the level-1 sum when soma.
platform::report::Rows LinhasReceitaFonte(ContextoDemonstrativo &c, int recuo = 7, bool soma = true);
// The box "RESUMO POR ESFERA" (revenue and expense of the fiscal and the
// social-security spheres and their totals) into a band from the top y.
void ResumoPorEsfera(ContextoDemonstrativo &c, platform::report::Band &banda, double y);

// The statements' descriptions.
DescricaoDemonstrativo DescricaoReceitaFonte();
DescricaoDemonstrativo DescricaoDespesaOrgao();
DescricaoDemonstrativo DescricaoRecLegis();
DescricaoDemonstrativo DescricaoAcoesporTipo();
DescricaoDemonstrativo DescricaoRecFonteDesFuncao();
DescricaoDemonstrativo DescricaoRecFonteDespUso();
DescricaoDemonstrativo DescricaoRecFonteDespUnidade();
DescricaoDemonstrativo DescricaoRecDesCatEco();
DescricaoDemonstrativo DescricaoDesenbolso();
DescricaoDemonstrativo DescricaoRecCatEco();
DescricaoDemonstrativo DescricaoDesCatEco();
DescricaoDemonstrativo DescricaoDesCatEcoConsolidado();
DescricaoDemonstrativo DescricaoCriticaOrcamento();
DescricaoDemonstrativo DescricaoDetalhamentoDespesa();
// The programme of work (annex 6 consolidated and by unit), annexes 7, 8 and 9.
DescricaoDemonstrativo DescricaoProgTrabalho();
DescricaoDemonstrativo DescricaoProgTrabConsoliado();
DescricaoDemonstrativo DescricaoDepAnexo7();
DescricaoDemonstrativo DescricaoProgTrabVinculo();
DescricaoDemonstrativo DescricaoDespOrgFuncao();
void RegistraProgramaTrabalho();

// Registers every statement of this file set (and their window factories).
void RegistraDemonstrativosOrcamento();

}
