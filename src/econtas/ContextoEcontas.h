#pragma once
// The run state of the e-Contas window, shared by "Gerar", the generators, the
// balance routines and the entry builders: one field per meaning, with the
// values of the window's controls that they read and write. The window keeps
// one and shows its controls from it; tests fill one by hand.
#include "platform/AnsiText.h"
#include "platform/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {
class Database;
class Query;
}

// The controls of the window that the run reads or writes.
struct ControlesEcontas {
    QString periodoQuadrimestre = QStringLiteral("401 Primeiro Quadrimestre");   // ComboBox1
    QString periodoMensal = QStringLiteral("Escolha a Competência");            // ComboBox2 (from 2020)
    int indiceMensal = -1;               // ComboBox2's item index, -1 with none chosen
    QString dataInicio;                  // MaskEdit2, dd/mm/yyyy
    QString dataFim;                     // MaskEdit3
    QString dataGeracao;                 // MaskEdit1
    bool retificadora = false;           // CheckBox1
    bool consolidada = false;            // CheckBox2
    bool consolidadaHabilitada = true;
    bool nbcasp = true;                  // CheckBox3
    bool inserirSubElemento = true;      // CheckBox4
    QString codigoUnidade;               // Edit5
    bool unidadeHabilitada = true;       // Edit5 and its picker button
    QString nomeUnidade;                 // Edit6
    int exercicio = 0;                   // SpinEdit2
    QString situacao;                    // Edit4
    QString codigoMunicipio;             // Edit1 (CIDADETCMPA)
    bool focoMunicipio = false;          // Edit1 takes the focus (a refused code)
    QString nomeMunicipio;               // Edit3
    QString pasta = QStringLiteral("\\quarvo\\econtas");   // edit2 (PastaPadraoEcontas)
    QString etapa = QStringLiteral("Registros Gerados:");  // Label8
    int progressoEtapa = 0;              // ProgressBar1
    QString unidades = QStringLiteral("0 de 0:");          // Label9
    int progressoUnidades = 0;           // ProgressBar2
    bool emExecucao = false;             // Button2 reads "Cancelar"
    bool cronometroAtivo = true;         // Timer1 (ticks from the window's creation)
    bool tempoVisivel = false;           // Label13, hidden until the first run
    QString tempo = QStringLiteral("00:00:00");            // Label13
};

struct ContextoEcontas {
    ControlesEcontas controles;

    int GovernoEcontas = 0;
    int CodigoUG = 0;
    QDate DataInicial;
    QDate DataFinal;
    int ContadorSequencial = 0;
    int TotalRegistros = 0;
    int RegistroAtual = 0;
    // The document's ordinal among all the documents of a builder's click.
    int DocumentoClique = 0;
    int ContadorUnidades = 0;
    QDateTime InicioExecucao;
    int IndicadorConsolidado = 0;
    int CompetenciaEncerrada = 0;
    int ApuracaoSaldos = 0;
    QString CidadeEntidade;
    QString NomeEntidadeAtual;
    QString CnpjDeclarante;
    QString EsferaPoder = QStringLiteral("1");
    QString PastaArquivo;
    platform::AnsiLines LinhasArquivo;
    QString LinhaAtual;
    QString ValorTexto;
    QString CpfOrdenadorPadrao;
    QString CpfContadorPadrao;
    int ContadorLote = 0;
    // The last number an entry row of the run took: no later row takes it again.
    int UltimoSequencialLancamento = 0;
    QString UltimoEvento;
    QString UltimoLote;
    QString UltimaDataLancamento;
    // The totals of the financial balance check and the balancing entry of the
    // older layouts.
    Currency TotalDebitoFinanceiro;
    Currency TotalCreditoFinanceiro;
    QString ContaEquilibrio;
    QString OperacaoEquilibrio;

    // "Cancelar" or closing the window during a run: the run stops before its
    // next unit or routine.
    bool cancelado = false;

    // The window's side: shows the controls again, lets pending window
    // messages run, shows the findings report. Empty in tests that need none.
    std::function<void()> mostraControles;
    std::function<void()> processaEventos;
    std::function<void()> mostraRelatorioErros;

    // The prepared statement of the run's findings and its connection.
    mutable std::shared_ptr<platform::Query> insercaoErros;
    mutable const platform::Database *bancoErros = nullptr;

    void atualizaTela() const
    {
        if (mostraControles)
            mostraControles();
        if (processaEventos)
            processaEventos();
    }

    // The period code: the first three characters of the chosen item of the
    // list of the exercise.
    QString codigoPeriodo() const { return itemPeriodo().left(3); }
    // The chosen item's whole text.
    QString itemPeriodo() const
    {
        return controles.exercicio >= 2020 ? controles.periodoMensal : controles.periodoQuadrimestre;
    }
    QString codigoQuadrimestre() const { return controles.periodoQuadrimestre.left(3); }
};
