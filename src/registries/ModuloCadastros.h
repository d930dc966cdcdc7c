#pragma once
// The registry windows of this library: their descriptions and window
// factories, registered with the shell at program start.
#include "CadastroBase.h"
#include "ListagemCadastro.h"

#include "platform/MatrixPrint.h"

class QDate;

namespace platform {
class MainWindow;
}

namespace registries {
class TCadastroBase;

const DescricaoCadastro &DescricaoBanco();
const DescricaoCadastro &DescricaoAgencia();
const DescricaoCadastro &DescricaoHistoricoPadrao();
const DescricaoCadastro &DescricaoTpUnidadesAdministrativa();
const DescricaoCadastro &DescricaoUnidadeFederativa();
const DescricaoCadastro &DescricaoCidade();
const DescricaoCadastro &DescricaoEntidade();
const DescricaoCadastro &DescricaoUnidadeGestora();
const DescricaoCadastro &DescricaoOrgaos();
const DescricaoCadastro &DescricaoUnidadesOrcamentarias();
const DescricaoCadastro &DescricaoFuncoes();
const DescricaoCadastro &DescricaoSubFuncoes();
const DescricaoCadastro &DescricaoProgramasGoverno();
const DescricaoCadastro &DescricaoProjetosAtividades();
const DescricaoCadastro &DescricaoGestor();
const DescricaoCadastro &DescricaoNaturezaReceita();
const DescricaoCadastro &DescricaoCatEcoReceita();
const DescricaoCadastro &DescricaoOrigemNaturezaReceita();
const DescricaoCadastro &DescricaoCatEcoDespeza();
const DescricaoCadastro &DescricaoGrupoNaturezaReceita();
const DescricaoCadastro &DescricaoModalidadeAplicacaoDespeza();
const DescricaoCadastro &DescricaoElementosDespesa();
const DescricaoCadastro &DescricaoTipoFonteRecurso();
const DescricaoCadastro &DescricaoFontesRecurso();
const DescricaoCadastro &DescricaoNaturezaDespesa();
const DescricaoCadastro &DescricaoConta();
const DescricaoCadastro &DescricaoPessoa();

// The windows, on the main window's connection.
TCadastroBase *CriaBanco(platform::MainWindow &principal);
TCadastroBase *CriaAgencia(platform::MainWindow &principal);
TCadastroBase *CriaHistoricoPadrao(platform::MainWindow &principal);
TCadastroBase *CriaTpUnidadesAdministrativa(platform::MainWindow &principal);
TCadastroBase *CriaUnidadeFederativa(platform::MainWindow &principal);
TCadastroBase *CriaCidade(platform::MainWindow &principal);
TCadastroBase *CriaEntidade(platform::MainWindow &principal);
TCadastroBase *CriaUnidadeGestora(platform::MainWindow &principal);
TCadastroBase *CriaOrgaos(platform::MainWindow &principal);
TCadastroBase *CriaUnidadesOrcamentarias(platform::MainWindow &principal);
TCadastroBase *CriaFuncoes(platform::MainWindow &principal);
TCadastroBase *CriaSubFuncoes(platform::MainWindow &principal);
TCadastroBase *CriaProgramasGoverno(platform::MainWindow &principal);
TCadastroBase *CriaProjetosAtividades(platform::MainWindow &principal);
TCadastroBase *CriaGestor(platform::MainWindow &principal);
TCadastroBase *CriaNaturezaReceita(platform::MainWindow &principal);
TCadastroBase *CriaCatEcoReceita(platform::MainWindow &principal);
TCadastroBase *CriaOrigemNaturezaReceita(platform::MainWindow &principal);
TCadastroBase *CriaCatEcoDespeza(platform::MainWindow &principal);
TCadastroBase *CriaGrupoNaturezaReceita(platform::MainWindow &principal);
TCadastroBase *CriaModalidadeAplicacaoDespeza(platform::MainWindow &principal);
TCadastroBase *CriaElementosDespesa(platform::MainWindow &principal);
TCadastroBase *CriaTipoFonteRecurso(platform::MainWindow &principal);
TCadastroBase *CriaFontesRecurso(platform::MainWindow &principal);
TCadastroBase *CriaNaturezaDespesa(platform::MainWindow &principal);
TCadastroBase *CriaConta(platform::MainWindow &principal);
TCadastroBase *CriaPessoa(platform::MainWindow &principal);

// A code shown in groups joined by dots ({4, 2, 2, 2, 2}: 1721.01.02.00.00);
// missing groups stay empty, an empty code shows empty.
QString CodigoComPontos(const QVariant &codigo, const QList<int> &grupos);
// Leaving "Edita Legis:" of the revenue natures: "NÃO" disables the
// legislation and moves to the use; otherwise it enables the legislation.
void SaiDaEditaLegislacao(TCadastroBase &janela);

// "Existe dependêcia para este registro. Exclusão Negada!"
extern const QString MensagemDependencia;
// The administrative unit type's look-up of organs and budget units.
extern const QString SqlTipoUnidadeAdm;
ConsultaCadastro ConsultaTipoUnidadeAdm(const QString &coluna);

// The organ listing: every organ by code, on matrix-printer pages.
platform::MatrixReport ListagemOrgaos(platform::Database &db, const QDate &data);
// The manager listing: managers of existing units by name and start.
platform::MatrixReport ListagemGestores(platform::Database &db, const QDate &data);

// The kind of a function or sub-function: 1 "Comum", 2 "Res. Contigência".
QString TextoTipoFuncao(const QVariant &tipo);
// The editable kind box "Tipo:" of the column: "Comum" stores 1,
// "Res. Contigência" 2, another text nothing.
CampoEdicao CampoTipoComumReserva(const QString &coluna);
// Leaving the list box of a column with a text that is none of its items
// shows "Escolha a opção correta " and puts the focus back; a text equal to
// an item selects it.
void ConfereOpcaoAoSair(TCadastroBase &janela, const QString &coluna);

// Leaving the type list of a new project or activity: refuses no choice
// ("Preencha o campo Corretamente"), else sets the sub-number "0000" and the
// next sequence of the type. False when refused.
bool SaiDoTipoProjeto(TCadastroBase &janela);

// The manager's CPF check (an empty text passes; the separated form too).
bool ValidaCpfGestor(const QString &cpf);
// Leaving the CPF edit: "CPF Inválido" and the focus stays when it fails.
bool SaiDoCpfGestor(TCadastroBase &janela);
// An 11-digit CPF as 999.999.999-99.
QString FormataCpf(const QVariant &cpf);

// The entity window's CNPJ edit check: 14 digits passing the CNPJ check;
// otherwise "CNPJ Inválido" and the focus stays. True when valid.
bool ValidaCnpjEntidade(TCadastroBase &janela);
// Refills the entity window's city list for the chosen UF.
void CarregaCidadesEntidade(TCadastroBase &janela);

// The entity's telephone and fax edit mask (stored as digits).
extern const QString MascaraFoneEntidade;
// The picture-open dialog of the entity's "Inserir Imagem" ("Abrir Imagem");
// returns the chosen file or "" on cancel. Tests install their own; empty
// restores the dialog.
using EscolhaImagem = std::function<QString(QWidget *dono)>;
void DefineEscolhaImagemEntidade(EscolhaImagem escolha);

// Fills a state list: abbreviations shown, codes (or abbreviations) as data.
void PreencheListaEstados(QComboBox *lista, platform::Database &db, bool valoresSiglas);

// The levels of an expense nature's code: the length typed when the level is
// looked up, its part of the code, the look-up, the name column, the height
// of the level panel once it is known and the message when it is not found.
struct NivelNaturezaDespesa {
    int comprimento, inicio, tamanho;
    QString sql, colunaNome;
    int altura;
    QString mensagem;
};
const QList<NivelNaturezaDespesa> &NiveisNaturezaDespesa();
// The expense nature listing's columns and per-row variables (CODIGO with
// dots, TIPO, NIVEL "05", ESPECIFICACAO of the row's element).
std::vector<ColunaListagem> ColunasListagemNaturezaDespesa();
std::vector<VariavelLinha> VariaveisListagemNaturezaDespesa(platform::Database &db);

// The bank account listing: accounts of existing agencies, banks and managing
// units grouped by unit, bank and agency, with the agency totals.
platform::report::Report ListagemContas(platform::Database &db, const QString &nomeEntidade, const QDate &data);
// An agency's opening-balance total: debit minus credit, its amount without
// sign and "D" (0 or more) or "C".
struct TotalAgencia {
    Currency valor;
    QString tipo;
};
TotalAgencia SaldoDaAgencia(platform::Database &db, const QVariant &unidade, const QVariant &banco,
                            const QVariant &agencia);

// The person listing: every person by name, on matrix-printer pages.
platform::MatrixReport ListagemPessoas(platform::Database &db, const QDate &data);
// Shows the person-type tab of the type box's choice (natural unless 2).
void MostraAbaTipoPessoa(TCadastroBase &janela, const QVariant &tipo);

// Every description of this library (for the rights declaration).
std::vector<const DescricaoCadastro *> DescricoesCadastros();

}

// Registers the window factories and declares the buttons under rights.
void RegistraModuloCadastros();
