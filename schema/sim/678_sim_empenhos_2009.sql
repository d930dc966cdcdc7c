-- The 2009 commitments stage "Folha de Pagamento" as the document of a
-- payroll creditor.
ALTER TABLE SIM_NE601 ALTER NE_NUMERO_DOC_CREDOR TYPE VARCHAR(20);
