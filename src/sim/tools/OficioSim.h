#pragma once
// The cover letter of a SIM delivery: its signatories, the registered files
// it lists, the text letter ZZ<YYYY><MM>.PGI of a budget or monthly send and
// the two reports (the file list, the government-accounts letter). Plain code
// over the SIM context; the window TImpOficio2010 fills and calls it.
#include "platform/Currency.h"
#include "platform/Report.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform {
class Database;
}
struct SimContexto;

// The eight boxes of the letter window.
struct AssinaturasOficioSim {
    QString empresaContabil;      // Edit1, ENTAMPESACONTABIL
    QString contador;             // Edit2, ENTCONTADOR
    QString crc;                  // Edit3, ENRCRC
    QString empresaInformatica;   // Edit4, ENTEMPRESAINFORMATICA
    QString analista;             // Edit5, ENTANALISTA
    QString responsavel;          // Edit6, not stored
    QString cargo;                // Edit7, ENTTITULO
    QString presidente;           // Edit8, ENTPRESIDENTETCM
};

// The persons of the first ASSINATURASIM row by their PESSOA names, the C.R.C.,
// and the title and court president of the first ENTIDADE row; missing rows
// leave boxes empty.
AssinaturasOficioSim CarregaAssinaturasOficioSim(platform::Database &db);
// Every ENTIDADE row takes the seven stored values.
void GravaAssinaturasOficioSim(platform::Database &db, const AssinaturasOficioSim &a);

// Commitment processes of the competence by procurement kind (the letters of
// the letter's labels): dispensation under items I and II, other
// dispensation, unenforceability, price registration, tender.
struct ProcessosLicitacaoSim {
    int f = 0, d = 0, i = 0, r = 0, n = 0;
};
ProcessosLicitacaoSim ContaProcessosLicitacaoSim(platform::Database &db, const QString &competencia);

// One registered file of the letter.
struct ArquivoOficioSim {
    QString linhas, arquivo, nome, somatorio, ordem;
};
// The competence's register rows of a block ("A" or "B"), the lock row left out.
std::vector<ArquivoOficioSim> ArquivosOficioSim(platform::Database &db, const QString &competencia,
                                                const QString &bloco);

// The court's address, two settings of the "Sim" section with defaults.
QStringList EnderecoTribunalSim();

struct DadosOficioSim {
    QString municipio;      // Edit3 of the SIM window
    QString competencia;    // MMYYYY ("00" + year for the budget send)
    QString nomeEntidade;   // the main window's NomeEntidade
    QDate data;
    AssinaturasOficioSim assinaturas;
    ProcessosLicitacaoSim processos;
    Currency lote;
    QStringList endereco;   // two lines
    std::vector<ArquivoOficioSim> blocoA, blocoB;
};

// What the letter prints: the context's municipality, competence and output
// folder, the main window's entity name, the boxes, the competence's
// processes and register rows, a lot value of 0,00 and the court's address.
DadosOficioSim MontaDadosOficioSim(const SimContexto &ctx, platform::Database &db, const QString &nomeEntidade,
                                   const AssinaturasOficioSim &assinaturas, const QDate &data);

// "05 de abril de 2023": the long date of the letters (lower-case month).
QString DataLongaOficioSim(const QDate &data);

// The text letter, two copies. A centred name whose column would fall before
// column 1 is left out and its text added to *foraDePosicao.
QByteArray ComporOficioTextoSim(const DadosOficioSim &dados, QStringList *foraDePosicao = nullptr);

// Writes the text letter into the output folder of the context (file
// ZZ<YYYY><MM>.PGI). Its path, or empty after the message of a file that
// cannot be created (nothing written). progresso(feitos, total) follows the
// texts written.
QString GravaOficioTextoSim(const SimContexto &ctx, const DadosOficioSim &dados,
                            const std::function<void(int, int)> &progresso = {});

// Send mode 2: the competence's register rows as the file list.
platform::report::PreparedReport ListaArquivosOficioSim(platform::Database &db, const DadosOficioSim &dados);
// Send mode 1: the government-accounts letter, two copies of the exercise's
// register rows.
platform::report::PreparedReport OficioContasGovernoSim(platform::Database &db, const DadosOficioSim &dados,
                                                        int exercicio);
