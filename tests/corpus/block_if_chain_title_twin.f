C     GRADE TABLE: A LONG ELSE IF CHAIN, NESTED BLOCK IFS AND A
C     LOGICAL IF ON EVERY BRANCH.
      Subroutine Grade(Score,N,Counts)
      Integer N,Counts(6),I
      Real Score(N),S
      Do 5 I=1,6
    5 Counts(I)=0
      Do 50 I=1,N
         S=Score(I)
         If(S.Lt.0.0.Or.S.Gt.100.0) Then
            Counts(6)=Counts(6)+1
         Else If(S.Ge.90.0) Then
            Counts(1)=Counts(1)+1
         Else If(S.Ge.80.0) Then
            If(S.Ge.85.0) Then
               Counts(1)=Counts(1)+1
            Else
               Counts(2)=Counts(2)+1
            End If
         Elseif(S.Ge.70.0)Then
            Counts(3)=Counts(3)+1
         Else If (S .Ge. 60.0) Then
            Counts(4)=Counts(4)+1
         Else
            If(S.Eq.0.0) Then
               Counts(6)=Counts(6)+1
            Else If(S.Lt.10.0) Then
               If(S.Lt.5.0) Counts(6)=Counts(6)+1
               If(S.Ge.5.0) Counts(5)=Counts(5)+1
            Else
               Counts(5)=Counts(5)+1
            Endif
         Endif
   50 Continue
      End
