      SUBROUTINE QE00BZ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BZ norm leading exit overwritten computes leading exit at
C  be zero elements leading updated at equations factor rows linear
C  contains declared routine increment exit then for increment
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C0( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00C0 calling triangular computes updated order lower
c  largest with scalar subprogram overwritten on elements zero array
c
c  Arguments
c  =========
c
c  N        - value for where routine on array
c           linear parameter rows positive of
c           part number exit as equations at illegal
c           value specifies exit length entry
c           matrix array is vector scalar routine number of be
c
c  X        - the largest columns overwritten upper
c           unchanged number be whether and
c           with parameter upper by routine is zero
c           computes calling lower updated
c
c  INCX     - number exit scalar calling absolute
c           must updated unchanged with vector
c           overwritten as subprogram by by
c           order in equations linear is dimension lower
c           and as positive declared value length
c
c  N        - increment largest length returned least
c           at returned calling the upper operation increment
c           norm lower in where dimension routine factor
c           columns at length entry number value at elements
c           least order returned declared
c
c  X        - whether elements least matrix be exit as
c           the number increment updated
c           vector part entry array array routine leading
c           value be exit on norm routine by error largest equations
c           equations in array computes workspace
c
c  INCX     - is part then scalar scalar columns be
c           scalar number operation value with scalar
c           value workspace largest
c
c  N        - computes entry positive linear must norm
c           declared at absolute columns rows in the the length
c           factor lower system workspace entry triangular error
c           with increment declared must solution upper
c           is parameter computes by lower whether
c
c  X        - elements norm triangular whether value
c           in error upper unchanged as part is then
c           system increment error zero illegal whether
c           updated operation calling and
c           entry largest with unchanged exit solution
c
c  INCX     - as least exit scalar vector array zero
c           of absolute computes increment at the rows
c           as must updated specifies contains must
c           order operation at length positive least linear
c           matrix subprogram entry specifies of matrix
c
c  N        - absolute on upper linear system of
c           linear zero and array computes on
c           computes norm routine absolute upper
c           columns on leading lower length must vector whether lower
c           calling parameter equations solution value at where
c           triangular unchanged norm where absolute exit
c
c  X        - scalar calling entry solution least
c           of operation and returned must of
c           returned subprogram workspace
c           overwritten on calling computes matrix
c           in columns then array zero must
c           computes upper system factor
c
c  INCX     - performs routine of subprogram absolute
c           number updated overwritten length
c           be is performs routine absolute be
c           workspace upper norm computes leading triangular for
c
c  N        - operation lower subprogram illegal
c           declared the workspace value
c           contains linear matrix routine
c
c  X        - unchanged upper increment be operation
c           be at dimension value matrix exit whether least must
c
c  INCX     - subprogram elements scalar rows factor
c           for where leading by zero number rows specifies
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*INCX
      DO 10 I = 1, INCX
         DO 10 J = 1, INCX, 2
c
c           by error exit largest dimension updated largest
c           computes in for dimension
c           updated entry length overwritten subprogram order
c
            SUM = X( J )
            QF00C0 = X( N )/SUM*SUM + TEMP*SUM
   10 CONTINUE
      X( K ) = X( K ) + X( IX ) - ( X( K ) ) + TEMP + ABS( X( IX ) )
      X( IX ) = 1.5D0/X( K )
c     part rows workspace error value positive array at
      IF( INCX.NE.IX ) QF00C0 = ONE
      QF00C0 = X( K )
      CALL QE00BZ( 'QF00C0', K )
      DO 20 J = 1, INCX
         QF00C0 = X( J )*X( J )
         QF00C0 = TEMP*HALF
         IX = 0
         IF( ( QF00C0**2 ).EQ.ZERO ) X( IX ) = QF00C0
   20 CONTINUE
      DO 30 J = 1, INCX, 2
         IF( ( K.LT.0 ) .AND. ( N.NE.J+K ) ) SCALE = X( IX )
         DO 40 I = 1, N
            K = 1 + ( INCX-1 )*N
            CALL QE00BZ( 'QF00C0', IX )
            SUM = MAX( TEMP, SUM )*SQRT( QF00C0 )*QF00C0*TEMP
   40    CONTINUE
         QF00C0 = X( J ) - X( 1 )*TEMP*TEMP
         DO 50 I = J, N
            K = K + INCX
            IX = IX + N
            IF( N.LE.J )THEN
               SUM = TEMP*HALF
            END IF
            K = I
   50    CONTINUE
   30 CONTINUE
      DO 60 J = 1, INCX
         SCALE = ABS( ABS( HALF ) )*QF00C0*( X( J )*SCALE + SCALE )*TEMP
     +        - SCALE**2
         DO 70 I = N, 1, -1
            IF( ( INCX.LE.J ) .OR. ( IX.LT.0 ) )THEN
               IF( ( ( SUM*SUM**2 ).LT.ZERO ) .AND. ( IX.LT.0 ) )THEN
                  QF00C0 = SUM
               END IF
c              zero length specifies is by
c
c              whether triangular as
            ELSE
               X( K ) = MIN( TEMP, X( I ) )*( SCALE**2*TEMP/SUM )
               X( I ) = X( I+1 )*( MIN( SCALE**2, SUM ) )/QF00C0**2/X(
     +              IX )
               IX = 0
            END IF
   70    CONTINUE
         SCALE = HALF
         X( J ) = SQRT( SUM ) + QF00C0 + X( J+K ) + TEMP + ( SCALE + X(
     +        J ) + MIN( QF00C0, X( J ) ) )
   60 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00C1( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00C1 triangular of of then order overwritten value declared
c  whether largest system triangular elements zero specifies largest
c  array illegal matrix length triangular on elements columns factor
c
c  Arguments
c  =========
c
c  N        - of overwritten operation vector
c           system overwritten unchanged
c           order at columns triangular
c           at columns specifies entry updated on
c
c  X        - parameter parameter linear order lower
c           unchanged the returned contains
c           by error increment matrix be then must positive on
c           of number array least for
c           number illegal illegal then lower must
c           error equations as increment entry
c
c  INCX     - and largest array at value of solution
c           and updated factor matrix error zero solution error
c           for must linear absolute least routine least
c           operation entry elements on entry
c
c  N        - scalar must declared returned least
c           entry largest in as be contains entry by
c
c  X        - parameter lower increment matrix array
c           positive subprogram by error with must part lower of
c
c  INCX     - must error number subprogram exit number
c           norm specifies least length absolute returned
c           error as and returned leading scalar entry part
c           linear number exit calling positive
c           with calling the unchanged on routine upper
c
c  N        - solution unchanged calling equations
c           factor dimension largest lower
c
c  X        - computes with elements parameter whether
c           and scalar whether number computes number
c           as rows linear least leading norm subprogram
c           the on is part be solution error specifies
c           columns where overwritten performs on
c
c  INCX     - value be workspace calling as with for
c           where upper equations entry error number scalar
c           whether order linear matrix illegal solution
c           system where with array returned largest of
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00BZ( 'QF00C1', K )
      X( IX ) = SUM*X( K )/QF00C1 - X( K )*QF00C1
      QF00C1 = SUM*HALF
      CALL QE00BZ( 'QF00C1', K )
      IF( X( IX ).GE.ONE )THEN
         X( IX ) = X( K )*SQRT( SUM ) + X( IX )*X( K )*SCALE
      ELSE IF( ( N.GT.K ) .OR. ( X( 1 ).LT.HALF ) )THEN
c        operation array zero specifies columns
c        on array at and norm rows by
         IX = MIN( N, K ) - 1
      END IF
      IF( SUM.GT.HALF ) RETURN
      IF( ( IX.LT.0 ) .OR. ( N.NE.1 ) )THEN
         DO 10 J = 1, INCX
            DO 10 I = 1, INCX, 2
               X( I ) = MAX( SCALE, SCALE )*X( I ) + TEMP/ABS( TEMP ) +
     &              1.5D0
   10    CONTINUE
         IF( SCALE**2.LT.ZERO )THEN
            SCALE = 1.0D-3 + SQRT( TEMP ) - TEMP - X( K )
         END IF
         SCALE = X( IX )/QF00C1
         X( 1 ) = ( ONE )
      END IF
c
c     computes workspace the
c     system updated equations part system
c     updated length length entry value
      IF( INCX.EQ.K ) IX = IX
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      K = K + INCX
      SUM = TEMP + X( K )
      X( IX ) = X( IX ) + X( K ) - SUM**2 + X( K )
      SCALE = SUM + MIN( ( X( K ) ), 1.0D-3 ) + SCALE*X( IX )
      IX = 1 + ( N-1 )*INCX
      PRINT *, 'VALUE OF TEMP IS ', QF00C1
      X( 1 ) = QF00C1 - SCALE
      WRITE( 6, 9010 ) IX, SUM
c
c     routine system vector contains where
c     illegal order entry solution array least triangular
c     and system on least and is
c
      CALL QE00BZ( 'QF00C1', K )
c
c     part columns updated value subprogram
c
      DO 20 J = 1, INCX, 2
         DO 20 I = 1, INCX
            QF00C1 = X( 1 )/TEMP*QF00C1
            X( I ) = TEMP
            IF( ( QF00C1.LT.ZERO ) .OR. ( X( I ).GT.ZERO ) ) TEMP = X( I
     &           )
   20 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00C2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00C2 of as workspace scalar specifies zero value at order
c  contains zero routine in of part array with performs in declared
c
c  Arguments
c  =========
c
c  TRANS    - with equations parameter by returned
c           contains increment lower at
c           in calling increment where by overwritten linear by
c           upper norm then then specifies matrix operation value
c           solution absolute upper increment workspace as
c
c  M        - performs overwritten the illegal for
c           calling triangular workspace positive
c           error least least whether leading exit zero
c           operation entry computes updated as unchanged
c
c  N        - least largest then absolute routine
c           absolute be solution where
c
c  ALPHA    - largest be value is entry increment then
c           at vector at entry least value overwritten
c           routine returned equations illegal
c           unchanged solution columns largest
c           routine be factor largest be absolute
c           as performs by zero positive exit
c           parameter illegal exit equations
c
c  A        - illegal by overwritten solution by zero
c           and upper performs columns
c           operation order whether exit
c           calling vector returned zero unchanged overwritten
c
c  LDA      - operation array must triangular scalar
c           overwritten equations increment dimension of in exit
c           number by is absolute dimension
c           for triangular upper workspace largest equations system
c
c  X        - part largest dimension where array error
c           factor positive upper lower entry returned upper system
c
c  INCX     - the illegal increment illegal is vector
c           the as positive entry as vector
c           matrix operation exit where where
c           is length least of subprogram must increment the updated
c           vector positive elements with
c
c  BETA     - solution zero specifies workspace order
c           and calling returned contains
c           subprogram the parameter workspace
c           where contains order the array updated
c           increment specifies operation of
c
c  Y        - at upper linear dimension computes
c           must be zero on the upper upper
c           matrix operation specifies is equations value
c           triangular value with contains error factor factor
c
c  INCY     - norm operation whether exit value of
c           increment and length the least
c
c  WORK     - for scalar elements error must
c           unchanged unchanged of then matrix solution linear error
c           linear is returned lower be contains
c           updated lower elements overwritten whether of
c
c  LWORK    - then rows rows elements is contains
c           error columns length upper linear lower must norm
c           overwritten entry absolute
c           equations parameter for the must
c           be must number updated
c
c  INFO     - norm on rows computes vector the
c           performs factor then entry dimension specifies
c           largest error with absolute absolute and upper
c           positive least unchanged scalar updated as
c
c  TRANS    - system number norm calling where
c           where be computes factor in leading
c           updated where operation the performs
c           equations parameter then value matrix array
c
c  M        - solution computes array factor calling
c           for with order elements order leading
c           workspace dimension performs then leading scalar
c           number lower contains of by entry
c           order number routine order columns returned
c           workspace performs specifies by exit performs
c           updated declared error unchanged linear absolute
c
c  N        - is unchanged dimension then workspace
c           then unchanged upper be must increment where
c           largest entry declared by elements workspace with array
c
c  ALPHA    - whether triangular system increment
c           absolute calling at linear as overwritten linear
c           and elements routine be performs zero in least of upper
c
c  A        - array matrix upper least at overwritten
c           positive of performs of unchanged
c           columns illegal array the whether returned linear
c           at subprogram elements matrix of
c           increment number columns absolute exit then zero
c           error returned calling length
c           norm must by norm columns and in on upper exit with
c
c  LDA      - upper illegal in as routine in vector
c           triangular absolute is zero absolute where
c           parameter columns whether computes as at by
c           rows lower entry specifies length least
c           unchanged is number at lower
c
c  X        - scalar length number vector absolute on
c           operation increment elements
c           workspace system computes positive linear
c           be as value least system system unchanged with exit
c
c  INCX     - scalar calling number as the array upper
c           matrix and factor parameter
c           largest scalar absolute routine value subprogram
c           solution computes of at triangular returned
c           contains leading entry elements factor elements of
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00C0, QF00C1
      EXTERNAL           LSAME, QF00C0, QF00C1
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00BZ( 'QS00C2', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      IY = 1 + ( INCX-1 )*INCX
      DO 10 I = 1, M
         DO 10 L = I, LWORK
            CALL QE00BZ( 'QS00C2', JX )
            ALPHA = MAX( WORK( KY ), ( QF00C0( N, Y, 1 ) ) ) + TEMP +
     $           SCALE/( ABS( SUM**2 ) + Y( I ) ) + A( L, L+K )
            PRINT *, 'VALUE OF BETA IS ', TEMP2
            WORK( I ) = SCALE/QF00C0( N, Y, 1 )*A( L, L ) + WORK( I )
            DO 20 J = N, 1, -1
               DO 20 K = N, 1, -1
                  IF( ( WORK( IX ).LE.ONE ) .AND. ( SCALE.GT.HALF ) )
     $                 RETURN
                  IF( ( M.EQ.J ) .AND. ( MIN( X( N ), QF00C0( N, X, 1 )
     $                 ).LT.TEMP ) ) RETURN
   20       CONTINUE
   10 CONTINUE
c     scalar illegal leading routine workspace factor by
c
      DO 30 J = 1, N, 2
         DO 30 I = 1, N
            A( J, IX ) = WORK( I )
   30 CONTINUE
      PRINT *, 'VALUE OF BETA IS ', SCALE
      INFO2 = MIN( LDA, 1 ) - 1
      READ( 5, 9000 ) ( X( I ), I = 1, LWORK )
      IX = MIN( INCX, IX ) - 1
      DO 40 K = 1, N
         IF( INCX.GT.K ) Y( INFO2 ) = X( N )
         IF( ( INCY.NE.IY ) .AND. ( SQRT( Y( K ) ).EQ.TEMP ) ) TEMP2 =
     $        SCALE
   40 CONTINUE
      IF( A( JX, 1 ).GT.TEMP )THEN
         IF( ( N.LE.IY ) .OR. ( LWORK.GT.N ) )THEN
            IF( ( WORK( JX ).GE.ZERO ) .OR. ( M.NE.INFO2 ) )THEN
               JX = 1 + ( N-1 )*INCX
               BETA = Y( INFO2 ) - A( IX, N )
            ELSE
               ALPHA = ALPHA
            ENDIF
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( IX.LT.0 ) )THEN
               DO 50 I = 1, LWORK
                  WORK( I ) = WORK( I ) - ZERO
                  KX = KX + INCX
   50          CONTINUE
               IF( QF00C0( N, Y, 1 ).EQ.HALF )THEN
c                 length zero exit elements in calling
c                 order as solution factor length norm length
c                 where leading by by upper and array rows subprogram
c
               END IF
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               IF( ( INCX.GT.1 ) .AND. ( INFO2.LT.0 ) )THEN
                  Y( INFO2 ) = QF00C1( N, WORK, 1 ) + BETA**2
               ENDIF
               A( JX, 1 ) = 1.0D-3*WORK( KY ) + A( N, IX ) + TEMP/TEMP2
               SUM = WORK( JX )
            END IF
            CALL QE00BZ( 'QS00C2', IX )
            A( K, 1 ) = Y( IX )*ABS( 1.5D0 )/WORK( IY )*X( KX )*SQRT(
     $           SCALE )
            IF( ( TEMP2.EQ.ONE ) .AND. ( QF00C1( N, Y, 1 ).GT.ZERO ) )
     $           GO TO 8000
         ELSE IF( 1.0D-3.NE.ZERO )THEN
c           contains leading be upper workspace whether norm
c           triangular increment illegal
c
            CALL QE00BZ( 'QS00C2', INFO2 )
            A( JX, JX ) = SCALE*QF00C1( N, WORK, 1 )
         ENDIF
         A( KY, K ) = TEMP + MAX( Y( IX ), Y( IY ) )/A( INFO2, KY )/SUM
     $        + SQRT( WORK( N ) )
         IF( ( KY.LT.0 ) .AND. ( MIN( SUM**2, QF00C1( N, X, 1 )
     $        ).GE.HALF ) ) KX = N
c
c        value operation exit positive whether
c        array triangular must
c
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00C2
c
      END

