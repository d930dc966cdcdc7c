#pragma once
// Rules of the budget revenue records that every layout shares: the history's
// fallback, the taxpayer, the credit document and its bank fields.
#include "sim/core/ContaBancariaSim.h"

#include <QSet>
#include <QString>
#include <QVariant>

class ExecucaoRegistroSim;
struct ConsultaSim;
struct SimContexto;

// The fields of a revenue receipt's or annulment's line by layout.
struct LayoutLinhaReceitaSim {
    bool fontes = true;              // source group and detail fields (from 2015)
    bool complementoRubrica = true;  // the rubric with its complement (from 2016)
    bool complementoFonte = false;   // the source complement last (exercises from 2020)
};
// The layout of the per-governo window for its context.
LayoutLinhaReceitaSim LayoutLinhaReceitaSimDe(const SimContexto &ctx);
// The layout of the competences before 2015 (20 fields of the receipts, 13 of the annulments).
LayoutLinhaReceitaSim LayoutLinhaReceitaAnterior2015();

// The history cleaned of invalid characters, its first 255; "Pela receita
// arecadada nesta data" when fewer than 10 characters remain.
QString HistoricoReceitaSim(const QString &historico);

// True for a non-empty text that occurs in modelo ("2" in "129").
bool ParteDeSim(const QString &texto, const QString &modelo);

// The taxpayer of a receipt.
struct ContribuinteReceitaSim {
    QString tipo;
    QString documento;
    QString nome;
};
// The person's type, CPF (type 2) or CNPJ and name (cut to limiteNome when
// above 0); type "7", the entity's CNPJ and "Contribuinte Diversos" for a
// missing person, a type other than 1 or 2 or a document of 10 characters or fewer.
ContribuinteReceitaSim ContribuinteReceitaSimDe(bool existe, const QString &tipo, const QString &cpf,
                                                const QString &cnpj, const QString &nome,
                                                const QString &cnpjEntidade, int limiteNome);

// A credit document number that reads as a non-zero signed 32-bit integer.
bool DocumentoCreditoValidoSim(const QString &numero);

// The credit fields of a receipt.
struct CreditoReceitaSim {
    QString banco;
    QString agencia;
    QString conta;
    QString documento;
    QString tipo;
};
// The document's digits (the receipt number when fewer than 3); bank
// "0000" or "0999" or type "9": bank "9999" without agency and account, type
// "9"; a type outside "129" becomes "2".
void NormalizaCreditoReceitaSim(CreditoReceitaSim &credito, const QString &numeroTalao);

// The texts of the CONTA row of a code, looked up once per writer; zeros
// without an account. bancoComAgencia: the bank too is zeros without an agency.
ContaBancariaSim ContaDaReceitaSim(ExecucaoRegistroSim &e, const QVariant &conta, bool bancoComAgencia);

// The creditor of an extra-budget receipt: the person's type, CPF (type 2),
// "Folha de Pagamento" (type 6) or CNPJ and name (60 characters); type "7",
// the entity's CNPJ and "Contribuinte Diversos" for a document of fewer than
// 11 characters or a missing person.
ContribuinteReceitaSim CredorReceitaExtraSimDe(bool existe, const QString &tipo, const QString &cpf,
                                               const QString &cnpj, const QString &nome,
                                               const QString &cnpjEntidade);

// The numbers of a kind staged in any competence that the month's source rows
// hold, read once per writer (consulta: the distinct staged numbers, :MES the
// competence's month), and those the writer stages since. Numbers compare as
// the database compares them (trailing blanks aside); a null asks the table.
class NumerosEnviadosSim {
public:
    NumerosEnviadosSim(QString consulta, QString tabela, QString coluna)
        : m_consulta(std::move(consulta)), m_tabela(std::move(tabela)), m_coluna(std::move(coluna))
    {
    }
    void le(ExecucaoRegistroSim &e);
    bool enviado(ExecucaoRegistroSim &e, const QVariant &numero) const;
    void gravado(const QString &numero);

private:
    QString m_consulta, m_tabela, m_coluna;
    QSet<QString> m_numeros;
};

// The SIM side of a comparing receipts kind (ComparaContabilSim): the sum of
// the staged column valor of the competence's year up to its month, per
// governo the governo's rows.
ConsultaSim SomaSimReceitaSim(const SimContexto &ctx, const QString &tabela, const QString &valor,
                              const QString &competencia);
