C     FUNCTIONS WHOSE TYPE CARRIES A LENGTH IN THE OLD STAR NOTATION.
      Integer*4 Function Isum4(Iv,N)
      Integer*4 Iv(*),N,I
      Isum4=0
      Do 10 I=1,N
   10 Isum4=Isum4+Iv(I)
      End
C
      Real*8 Function Dnorm2(X,N)
      Integer N,I
      Real*8 X(N)
      Dnorm2=0.0D0
      Do 10 I=1,N
   10 Dnorm2=Dnorm2+X(I)**2
      Dnorm2=Sqrt(Dnorm2)
      End
C
      Character*8 Function Weekdy(K)
      Integer K
      Character*8 Names(7)
      Data Names/'MONDAY','TUESDAY','WEDNESDY','THURSDAY','FRIDAY',
     1           'SATURDAY','SUNDAY'/
      Weekdy=Names(Mod(K-1,7)+1)
      End
C
      Logical*4 Function Iseven(K)
      Integer*2 K
      Iseven=Mod(K,2_2).Eq.0
      End
C
      Complex*8 Function Croot(Z)
      Complex*8 Z
      Croot=Sqrt(Z)
      End
C
      Character*3 Function Month(M)
      Integer M
      Character*36 All
      Parameter (All='JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC')
      Month=All(3*M-2:3*M)
      End
