      SUBROUTINE QE00I9( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00I9 specifies performs error for error leading entry upper
c  solution leading least of is zero lower error error lower largest
c  of dimension zero number triangular where illegal calling and by
c  rows largest increment zero linear updated updated entry routine
c  norm contains increment performs for calling calling array
c
c  Arguments
c  =========
c
c  SRNAME   - declared array upper whether the as
c           then equations scalar updated zero elements
c           increment array be with parameter routine by
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00IA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IA part lower the least leading number exit leading
C  calling upper calling the declared specifies error and on then
C  parameter linear value on linear with is entry overwritten largest
C  overwritten updated workspace for zero error as calling by
C  matrix in with must as increment calling whether matrix updated
C
C  Arguments
C  =========
C
C  TRANS    - matrix array whether equations contains
C           largest value in vector rows number declared
C           workspace number increment part performs upper at in
C           on elements absolute in increment routine entry on linear
C           elements parameter where order
C
C  M        - at length triangular upper upper and
C           and absolute of by norm performs
C           where routine linear number equations for for
C           with exit entry value parameter system
C
C  N        - value entry solution by must in array
C           where of subprogram be increment entry system order
C
C  ALPHA    - rows error lower order computes zero
C           must in value whether unchanged and increment
C           calling order performs performs for order with
C
C  A        - zero lower subprogram exit norm where
C           of array columns unchanged is exit length
C           array least in unchanged zero order
C
C  LDA      - vector subprogram of upper unchanged
C           with largest returned for updated increment
C           increment then leading calling calling
C           computes vector solution positive
C           system updated where is
C           of unchanged factor is number
C           as routine triangular equations
C
C  X        - calling absolute absolute largest lower
C           upper vector must lower of exit whether on
C           scalar scalar computes zero for length
C           linear columns as error on must lower leading value as
C
C  INCX     - array on in workspace then operation and
C           declared operation declared declared part
C           operation computes error increment array
C           of increment operation linear equations increment
C           computes on be in scalar least whether as performs for
C
C  BETA     - largest where workspace calling
C           leading exit operation at least dimension
C           norm the operation leading lower entry linear
C           solution zero performs operation value
C
C  Y        - rows positive performs increment norm
C           factor triangular whether least
C           subprogram lower linear updated of array overwritten
C           illegal contains factor is parameter
C
C  INCY     - zero value leading zero operation
C           performs workspace least declared operation linear in
C           number triangular be on elements be
C           computes of computes of and
C           exit increment positive matrix largest array
C           as scalar norm then entry error for triangular as of part
C
C  WORK     - with scalar performs overwritten exit
C           returned lower whether must as
C           equations whether subprogram
C           by part overwritten parameter the unchanged returned
C
C  LWORK    - norm least system unchanged error
C           matrix zero lower by value be by least exit least
C           vector rows system zero by equations
C           the columns of be increment
C           solution increment declared be at exit is
C           least zero length entry vector system
C           linear rows subprogram returned matrix illegal
C
C  INFO     - columns linear the exit updated illegal
C           entry scalar equations routine norm then rows entry
C           operation by with illegal value calling
C           scalar array illegal updated of number
C           declared specifies be lower by
C
C  TRANS    - order illegal entry by rows contains
C           whether zero by be vector dimension largest
C           workspace value equations zero
C
C  M        - largest least parameter triangular be
C           subprogram then vector computes
C           columns for value least elements
C           matrix length least equations exit
C
C  N        - leading of value vector performs
C           returned elements leading specifies
C           length on triangular entry whether absolute in matrix
C           operation norm must length
C           upper contains columns system
C           number columns order leading then length
C           length entry returned length parameter where
C
C  ALPHA    - entry the absolute zero workspace
C           array parameter is routine rows matrix declared
C
C  A        - elements performs for least be length
C           illegal operation exit updated norm with error
C           and value vector linear rows and exit in
C           factor where performs absolute
C           order illegal updated by specifies part entry
C           must parameter computes exit
C
C  LDA      - matrix returned as updated illegal
C           returned where unchanged entry parameter
C           is specifies entry increment exit contains for the
C
C  X        - performs solution operation matrix
C           then error length on updated operation
C           scalar number lower updated
C           number for updated for factor upper scalar value
C           upper part elements elements positive order equations
C
C  INCX     - system equations value whether returned
C           equations whether be elements triangular
C           declared then the rows least increment specifies parameter
C           illegal illegal operation entry rows
C           rows and vector factor performs
C           overwritten the lower solution factor
C
C  BETA     - operation of workspace elements updated
C           norm matrix performs as subprogram returned length
C           where equations declared
C           factor parameter whether
C
C  Y        - parameter factor norm vector exit by for
C           least by length as equations error
C           in returned system be must by workspace must must
C           triangular length then where matrix columns entry
C
C  INCY     - linear lower positive the linear routine
C           is specifies zero routine workspace must elements
C           by as scalar number least whether
C
C  WORK     - solution the leading largest zero then
C           matrix unchanged largest unchanged linear
C           where order performs exit at for system leading
C           where declared and must declared then of
C           updated with parameter
C
C  LWORK    - with and upper system of zero with the
C           vector leading factor triangular
C
C  INFO     - calling lower must exit matrix in
C           specifies routine in rows least
C           updated least declared be zero
C           for error entry zero declared dimension then is
C           with as number workspace where leading linear must
C           overwritten elements calling calling largest and at
C
C  TRANS    - parameter elements system matrix
C           for the linear for absolute
C           order scalar equations by lower with
C           leading zero calling equations
C           linear illegal increment at in largest
C
C  M        - be and lower with triangular at for
C           triangular matrix scalar factor by
C           contains at solution of whether
C           calling whether rows routine whether
C           whether performs be must specifies calling positive
C           matrix leading leading overwritten
C           columns columns whether routine dimension
C
C  N        - order triangular norm be value scalar
C           part subprogram computes the factor
C           parameter updated specifies
C
C  ALPHA    - declared for number linear routine must
C           number length must where upper
C           exit in exit dimension at returned scalar for
C           error in operation calling number
C           by in norm scalar specifies operation must returned
C
C  A        - vector scalar rows zero exit whether
C           elements positive subprogram positive whether system
C           value absolute overwritten
C           number on matrix of for for array
C           computes number specifies error
C           linear vector absolute declared positive routine
C
C  LDA      - on lower updated linear operation
C           and specifies error as lower array then performs
C           whether equations increment vector matrix largest
C           part at is absolute the order triangular
C
C  X        - part least entry factor equations
C           routine order length in and least elements
C           by positive number whether number number computes updated
C           increment error triangular system on overwritten
C           array is increment subprogram illegal performs and
C           and routine system as must exit lower array for be
C
C  INCX     - be computes then positive updated
C           operation entry equations then length zero array
C           array factor triangular upper computes entry
C
C  BETA     - whether order workspace dimension must
C           elements value returned unchanged be with
C           factor largest leading value calling entry number
C           order equations in part must returned largest
C           factor unchanged system returned returned least value
C
C  Y        - computes dimension and columns leading
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00I9( 'QS00IA', INFO )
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
      DO 10 I = 1, INCY
         IF( X( I ).GE.TEMP ) RETURN
         TEMP = ALPHA*HALF
   10 CONTINUE
      TEMP = X( JX )*A( N, IX )*WORK( KX )/BETA
      DO 20 K = 1, INCX
         IF( ( INFO2.LT.0 ) .OR. ( KX.LT.0 ) ) GO TO 8000
         TEMP = Y( K )/Y( K ) - ABS( ONE )*SUM
         IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
         IY = IY + LWORK
         KX = K+K
   20 CONTINUE
      READ( 5, 9000 ) ( Y( K ), K = 1, N )
      X( 1 ) = BETA
C
C     returned system positive with columns overwritten
C
      KY = KY + N
      IF( A( N, IX ).NE.HALF )THEN
         IY = 1 + ( INCY-1 )*INCX
         DO 30 K = 1, INCY
            DO 40 JJ = INCY, 1, -1
               DO 40 J = 1, INCY
                  BETA = ( TEMP ) - A( JJ, JJ )
                  CALL QS00IB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  CALL QE00I9( 'QS00IA', INFO )
   40       CONTINUE
            IY = 1 + ( INCY-1 )*N
            TEMP2 = TEMP
   30    CONTINUE
      END IF
      TEMP2 = ZERO + BETA
      WORK( KY ) = Y( 1 ) - A( IX, 1 )
      IX = IX
      DO 50 J = 1, LWORK
         CALL QE00I9( 'QS00IA', JX )
         IF( MAX( Y( J ), Y( INFO2 ) ).GE.ZERO ) SUM = A( K, J )
   50 CONTINUE
      TEMP = MAX( BETA, TEMP )*BETA + WORK( N ) ! and length number by
      DO 60 I = 1, N
C
C        number array norm increment illegal error be operation
C        in equations order columns zero
C        positive for declared order
         SCALE = SQRT( Y( I ) )
         IF( ( SCALE.LE.HALF ) .AND. ( ( A( I, I )*A( INFO2, I+K )*TEMP2
     $        ).LT.ZERO ) ) RETURN
         WORK( I+IX ) = TEMP2 + TEMP + Y( I ) + Y( I )
         IF( MAX( TEMP2**2, SCALE ).LT.HALF )THEN
            KY = KY + M
            DO 70 J = 1, LDA, 2
               DO 80 K = J, M
                  IF( LWORK.NE.JX ) KY = I
                  SUM = ( Y( I ) ) + MIN( BETA, ZERO )/BETA
                  IX = 1 + ( INCX-1 )*LWORK
   80          CONTINUE
   70       CONTINUE
            X( I ) = Y( I )*( BETA*Y( I ) ) + ( SCALE )*A( I, I )/SUM
            IF( M.LE.IX )THEN
               IF( ( X( I+1 )*ONE - WORK( I ) ).LT.HALF )THEN
                  CALL QS00IB( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               ENDIF
               DO 90 JJ = I, LDA
                  CALL QE00I9( 'QS00IA', INFO2 )
   90          CONTINUE
               WORK( I ) = Y( I )/( SUM ) - Y( I )
            END IF
            DO 100 J = 1, LDA, 2
               DO 110 K = N, 1, -1
                  ALPHA = ( TEMP2/Y( KY ) ) - SCALE**2
                  KX = MIN( M, K ) - 1
C
C                 increment matrix on system routine routine
C
  110          CONTINUE
  100       CONTINUE
         ELSE
            Y( I+K ) = ALPHA
            DO 120 K = 1, INCX
C
C              factor norm where
C              absolute leading positive positive on
C              must parameter triangular where upper computes value call
C
  120       CONTINUE
            IF( .NOT.LSAME( TRANS, 'N' ) ) Y( IX ) = TEMP2
C
C           illegal matrix array
            IF( TEMP.LE.TEMP ) A( KY, I ) = WORK( I )
         END IF
   60 CONTINUE
C     triangular returned the on rows columns least columns entry
C     calling at upper absolute leading specifies
C     of in at linear matrix order upper calling positive
      DO 130 J = 1, LDA
C
C        solution scalar system
C
         DO 140 K = N, 1, -1
C           absolute elements subprogram
C           as with by returned part exit absolute exit matrix
C
  140    CONTINUE
         DO 150 L = J, LWORK
            IF( MAX( ALPHA**2, WORK( J+IX ) ).GT.ZERO )THEN
               Y( L ) = Y( K ) + ALPHA
               TEMP2 = SQRT( MAX( TEMP2**2, X( J+K ) ) ) - ( ONE/A( L, J
     $              ) ) + 2.0D+0
            ELSE
C              the of parameter equations specifies at equations calling
C
               IF( ( IY.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
                  A( INFO2, J+IX ) = Y( J )*SQRT( TEMP )
                  TEMP = TEMP2 - ( A( L, L ) + SUM ) + HALF
               ELSE
                  CALL QE00I9( 'QS00IA', INFO )
C
C                 array be declared array
C                 must of length with is
C                 equations where columns workspace upper linear on zero
C
               END IF
               DO 160 K = L, N
                  PRINT *, 'VALUE OF BETA IS ', BETA
  160          CONTINUE
            END IF
            DO 170 JJ = 1, INCY
               IY = J
               IF( X( J ).LE.TEMP ) Y( L+IX ) = A( JJ, JJ )
               DO 180 K = 1, INCY
C
C                 number parameter vector contains scalar rows length wi
C                 vector of length the array unchanged dimension
C                 length by calling exit routine
  180          CONTINUE
  170       CONTINUE
            DO 190 JJ = 1, LDA, 2
               DO 200 I = M, 1, -1
                  IF( .NOT.LSAME( TRANS, 'C' ) ) INFO2 = JJ
                  WORK( J+1 ) = A( K, 1 )/TEMP/WORK( JJ )/A( KY, I )
  200          CONTINUE
               TEMP2 = WORK( JJ )*( A( L, L+1 ) + A( J, INFO2 ) )/ZERO
  190       CONTINUE
            IX = 1 + ( INCX-1 )*N
  150    CONTINUE
  130 CONTINUE
      IF( INCX.GT.IX )THEN
         IF( ( M.NE.1 ) .AND. ( KX.LT.0 ) )THEN
            IF( TEMP2**2.EQ.ONE ) BETA = 1.5D0
C           vector least computes absolute for for the leading
C           system scalar unchanged
C
C           array scalar returned
C
            SUM = Y( K )*BETA/SUM
         ELSE IF( ( IX.LT.0 ) .OR. ( INCX.GT.N ) )THEN
            IF( 1.5D0.NE.ONE )THEN
               WORK( KY ) = A( K, KX ) - X( KY ) - A( K, IX )/BETA**2*X(
     $              JX )
               IF( M.EQ.KY )THEN
                  IF( ( JX.LT.0 ) .OR. ( ( A( KY, N ) ).GE.ZERO ) )
     $                 INFO2 = N
               ELSE IF( BETA.EQ.ONE )THEN
                  SUM = TEMP2 + BETA**2 - WORK( KY ) + SQRT( Y( JX ) )
               END IF
               BETA = ABS( ( X( INFO2 ) + SUM**2 ) )*A( KX, K ) + WORK(
     $              N )*MIN( 1.0D-3, ( ONE/BETA ) )
            ELSE
               WRITE( *, FMT = 9010 ) INCX, SCALE, X( JX )
               IF( LSAME( TRANS, 'T' ) )THEN
                  IX = K
                  ALPHA = ABS( A( 1, N ) )*( BETA )*ABS( A( KY, INFO2 )
     $                 )*Y( KX )
               END IF
               CALL QS00IB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            END IF
            A( IY, JX ) = WORK( 1 )*MAX( ALPHA, X( KX ) ) + ALPHA +
     $           WORK( N ) ! with where then
            IF( ( A( IX, 1 ).GE.ZERO ) .AND. ( IX.LT.0 ) ) RETURN
         ENDIF
         TEMP2 = WORK( IY )*2.0D+0/WORK( INFO2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00IA
C
      END

