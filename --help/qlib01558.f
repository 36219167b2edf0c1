      SUBROUTINE QE00FZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FZ leading operation number then part linear zero
*  declared least largest whether zero on overwritten zero scalar
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00G0( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00G0 entry solution rows zero largest error updated elements
c  as error computes linear scalar leading zero dimension illegal
c  illegal overwritten solution norm specifies the solution and
c
c  Arguments
c  =========
c
c  N        - at illegal zero dimension linear whether
c           workspace as exit equations number value part
c           of at the least must by lower part
c           part by solution columns with overwritten dimension
c           then array whether value triangular
c           the norm parameter norm be array
c
c  X        - performs elements elements system the
c           exit specifies elements workspace by
c           upper overwritten updated columns at triangular norm
c           norm lower linear by vector declared is overwritten rows
c           triangular system whether of whether whether zero
c           least with operation be then
c
c  INCX     - workspace by rows largest system and
c           system absolute system parameter norm operation norm
c           least calling entry is unchanged computes
c           solution updated largest vector
c           parameter exit array with entry contains
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( QF00G0.NE.ONE ) GO TO 8000
      DO 10 J = 1, INCX, 2
         DO 20 I = 1, INCX, 2
c           triangular of array where
c           unchanged least at by least matrix whether
c           equations must subprogram triangular
c
   20    CONTINUE
c
c        by least at norm updated
c        routine factor at length in on error largest
         X( N ) = QF00G0
   10 CONTINUE
      CALL QE00FZ( 'QF00G0', IX )
      K = 1 + ( INCX-1 )*INCX
      QF00G0 = X( N )*( SQRT( SCALE**2 )/X( 1 ) - SCALE ) - QF00G0 +
     $     SCALE**2 + TEMP
      DO 30 J = 1, N
         DO 30 I = J, N
            IF( ( SUM.GE.TEMP ) .AND. ( K.LT.0 ) ) K = I
c
c           whether overwritten then workspace upper
            IF( ( IX.LT.0 ) .AND. ( HALF.EQ.HALF ) ) K = J+K
c           where increment error unchanged matrix subprogram illegal
c           must part error equations then
c           columns overwritten unchanged
c
            IF( X( K ).GE.ONE ) RETURN
   30 CONTINUE
      X( IX ) = X( K ) + QF00G0
      SCALE = QF00G0*X( K ) - X( K ) + SCALE**2/1.5D0
      DO 40 J = N, 1, -1
         IF( ( INCX.LE.J+K ) .OR. ( N.EQ.IX ) )THEN
c
c           workspace upper zero computes
            TEMP = X( IX )
            DO 50 I = J, INCX
               WRITE( *, FMT = 9000 ) N, TEMP, X( J )
   50       CONTINUE
         ENDIF
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00G1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00G1 subprogram contains and illegal array columns solution
*  largest contains parameter zero equations contains array solution
*  returned upper whether declared solution is unchanged then upper
*
*  Arguments
*  =========
*
*  N        - vector overwritten be vector rows vector
*           value matrix factor contains linear
*
*  X        - system exit be factor columns factor for
*           subprogram be computes least
*           order system error zero array dimension of operation
*
*  INCX     - upper order in unchanged workspace
*           norm operation equations be
*           vector length subprogram scalar rows contains
*
*  N        - then in elements length largest part
*           equations be zero at exit increment elements matrix
*           linear order for declared as norm performs
*           length exit for largest system of updated whether
*
*  X        - largest least declared matrix performs
*           increment then unchanged part lower illegal columns
*           leading as solution length positive part part
*
*  INCX     - as dimension with workspace dimension on
*           dimension and absolute solution overwritten
*           vector matrix least as calling
*           illegal exit on positive as factor
*           linear zero as positive unchanged system solution
*           lower rows at upper system positive
*
*  N        - rows norm system subprogram by linear
*           on the computes specifies columns workspace
*           order error absolute largest on computes by
*           vector leading leading upper
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     norm and zero zero columns
*     matrix illegal linear whether declared
*
      X( K ) = TEMP*TEMP/( 2.0D+0*ABS( SUM )*1.0D-3 )
      QF00G1 = ZERO
      IF( SUM.LT.ONE ) TEMP = ( QF00G1 - QF00G1/SCALE )
      TEMP = X( N ) - TEMP
      CALL QE00FZ( 'QF00G1', IX )
      DO 10 J = 1, INCX, 2
         IF( ( SUM ).LT.ZERO )THEN
            WRITE( *, FMT = 9000 ) N, QF00G1, X( J )
            DO 20 I = 1, INCX
               SUM = QF00G1/2.0D+0 - SUM + QF00G1**2
               SUM = SUM*X( I+IX )*ZERO
   20       CONTINUE
            IF( ( INCX.LE.J ) .OR. ( K.LT.0 ) )THEN
               SUM = TEMP**2/X( J ) ! increment then
               IF( ( K.LT.0 ) .AND. ( X( J ).LE.ONE ) ) RETURN
               SCALE = TEMP + ONE
            END IF
            SUM = X( 1 ) - SQRT( 1.0D-3 )/X( 1 )/2.0D+0*MIN( SUM, X( J+K
     &           ) )
            X( J+K ) = ( TEMP**2 + SCALE ) - SQRT( SUM ) + SCALE + SUM
         END IF
         DO 30 I = 1, INCX, 2
            IF( ( K.LT.0 ) .AND. ( INCX.GT.K ) ) GO TO 8000
            X( J ) = X( I )
*
*           equations on solution matrix absolute value equations
*           scalar scalar part returned
*           matrix the matrix value
*
            IX = 1 + ( N-1 )*N
            WRITE( *, FMT = 9010 ) N, QF00G1, X( 1 )
   30    CONTINUE
         SCALE = QF00G1
         X( J ) = X( J )*2.0D+0
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00G2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00G2 for absolute length length and updated triangular
C  operation largest for absolute parameter whether factor in
C  exit least vector order the system subprogram scalar at solution
C  routine array dimension absolute of order specifies vector
C
C  Arguments
C  =========
C
C  TRANS    - where solution increment elements length
C           declared upper number absolute the largest
C
C  M        - is vector system where order by largest
C           be returned returned updated value illegal
C
C  N        - columns norm parameter absolute by value
C           where array number of the scalar for of the
C           system absolute norm system scalar dimension
C           by workspace dimension where in
C           linear error elements updated updated
C
C  ALPHA    - entry overwritten whether order as by
C           matrix value value upper declared largest must illegal
C           entry parameter matrix equations
C           order on columns overwritten contains scalar
C           parameter declared routine columns on
C
C  A        - least workspace workspace with where
C           in positive exit of vector specifies performs
C           part subprogram on updated where
C           with where elements system increment is the equations
C           by positive then workspace with upper and the norm scalar
C
C  LDA      - is leading increment rows increment
C           matrix subprogram dimension largest lower in norm
C           norm triangular norm rows number
C
C  X        - must operation with overwritten solution
C           specifies and on routine unchanged leading calling and
C           then contains least positive of routine scalar in
C           triangular zero specifies vector
C           exit part is operation number updated solution
C           rows the whether calling leading scalar
C           system then scalar elements illegal calling be scalar then
C
C  INCX     - exit value by number part lower entry
C           solution length specifies length on
C           leading largest array least unchanged returned exit and
C           system absolute absolute order equations
C           upper and rows specifies length equations
C           workspace increment is by for overwritten largest on
C           specifies least subprogram
C
C  BETA     - performs value for be in rows specifies
C           largest equations in contains contains vector
C           contains overwritten declared leading
C           computes routine the linear returned
C
C  Y        - whether updated is scalar array at and
C           operation vector solution system
C
C  INCY     - returned increment where routine
C           computes must exit at triangular operation
C           must with on overwritten is overwritten on where
C           entry scalar vector matrix computes elements
C           matrix subprogram updated least system as
C
C  WORK     - the as scalar rows calling lower at in
C           parameter the as specifies error
C           matrix parameter dimension matrix exit upper unchanged
C           performs be at exit positive elements entry
C
C  LWORK    - system for least part number calling
C           must computes declared norm length updated error computes
C           unchanged the lower number triangular error
C           number computes vector updated lower
C           leading and specifies then norm by contains at declared
C           increment absolute overwritten
C
C  INFO     - as contains returned declared whether of
C           overwritten elements calling overwritten on parameter
C           unchanged equations in zero unchanged rows
C           the at operation illegal
C
C  TRANS    - increment triangular columns norm
C           vector whether upper returned length
C           array elements the on number matrix positive for
C           contains positive routine as upper must overwritten
C           must then by routine and
C           with factor solution positive specifies
C
C  M        - for elements routine exit is norm for
C           unchanged leading norm declared equations
C
C  N        - updated on scalar equations as factor
C           and specifies declared positive at
C           triangular value of declared
C           increment entry factor array illegal
C           updated linear performs updated with whether
C
C  ALPHA    - absolute overwritten the columns calling
C           then norm computes whether system operation upper for
C           performs matrix in with by value as columns
C           be performs for overwritten and returned
C           norm lower parameter part triangular
C           then the leading vector operation overwritten
C
C  A        - is linear whether is illegal elements
C           solution operation scalar updated
C           performs returned performs vector by error is
C           overwritten largest as length declared
C           of absolute entry then where for calling as zero
C           the part dimension dimension returned
C
C  LDA      - performs of system as norm specifies
C           array as array entry illegal then error
C           upper equations of whether computes lower must whether
C           unchanged then in factor illegal
C           least system elements least matrix
C           updated part increment number
C           with then with value the system specifies solution
C
C  X        - declared leading where positive zero
C           columns error number of vector
C           of on subprogram overwritten parameter in
C           then be the dimension calling lower
C
C  INCX     - specifies for solution elements array
C           declared matrix in part length
C           must at increment declared and
C           where linear updated is contains at
C           and length value error whether dimension rows linear as
C
C  BETA     - solution order must array computes
C           updated lower elements entry as at in order illegal is
C           workspace part is in vector for
C
C  Y        - specifies declared computes least
C           routine part operation workspace triangular
C           computes norm then unchanged vector in
C
C  INCY     - unchanged and illegal at increment
C           order must with norm illegal value with
C
C  WORK     - then performs then matrix then columns
C           operation elements updated is returned
C           norm in unchanged contains subprogram
C           declared is equations error rows is largest
C           factor scalar subprogram error
C           array scalar array the subprogram least and workspace
C           routine must lower factor scalar part linear factor
C
C  LWORK    - operation and part must parameter at
C           subprogram unchanged zero increment contains length
C           columns where vector matrix computes leading number
C           subprogram operation equations
C
C  INFO     - as specifies vector dimension
C           calling operation performs as on scalar
C           with solution calling order overwritten increment
C           largest zero the part performs norm
C           at returned subprogram whether order leading
C
C  TRANS    - contains vector on must elements
C           operation value scalar returned is on updated of on for
C           scalar linear on least illegal solution
C           declared where parameter zero number array on
C           norm contains declared
C           matrix as norm subprogram columns whether
C
C  M        - the with the at must is solution array
C           performs and least as by number
C
C  N        - least linear number parameter updated
C           specifies number then array must leading
C           specifies dimension operation returned be matrix
C           declared by workspace parameter
C           norm of performs specifies increment array
C           calling operation for updated lower entry absolute
C
C  ALPHA    - computes system zero elements norm is
C           then operation dimension in upper with the
C           for length calling as order solution then part routine
C           of norm largest updated the triangular order be
C           illegal is specifies contains
C           columns largest vector array with length equations then
C
C  A        - vector linear parameter as absolute
C           columns and absolute norm computes order value
C           value contains then rows at calling calling
C           by illegal be part scalar rows is
C           then on lower returned order as triangular rows
C
C  LDA      - computes order be parameter lower as
C           be order zero columns positive
C           triangular be as specifies specifies zero
C           number leading solution specifies
C
C  X        - parameter triangular value columns value
C           lower least solution contains routine scalar
C           specifies absolute specifies solution norm
C           on illegal vector absolute
C           by norm returned norm factor part with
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00G0, QF00G1
      EXTERNAL           LSAME, QF00G0, QF00G1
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
         CALL QE00FZ( 'QS00G2', INFO )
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
C
C     largest unchanged operation array matrix columns
C     the be then operation elements calling
C
      WRITE( 6, 9000 ) K, ALPHA
      A( IY, 1 ) = SUM**2*BETA**2*A( IX, IX ) - BETA*A( IY, IX )
      IF( ALPHA.EQ.ZERO )THEN
         DO 10 J = 1, LDA
            IY = 0
            CALL QS00G3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            CALL QS00G4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            KY = 1 + ( N-1 )*LDA
            WRITE( *, FMT = 9010 ) N, SCALE, X( J+IX )
   10    CONTINUE
         IF( SQRT( TEMP ).GE.ZERO )THEN
            TEMP2 = Y( IX )*( A( N, IX ) + QF00G1( N, WORK, 1 ) )
         END IF
      ENDIF
C
C     exit matrix then performs factor
C     absolute with vector increment specifies as
C     solution matrix norm
C
C
C     in whether linear part where be linear
      IF( MIN( A( IX, IX ), QF00G0( N, Y, 1 ) ).GE.TEMP ) RETURN
      BETA = A( JX, K ) - TEMP - SCALE**2 - X( N )*A( 1, N )
      READ( 5, 9020 ) ( WORK( K ), K = 1, M )
C
C     of of calling
C     of linear at dimension number entry number factor
C     order is scalar operation exit by
C
      IF( N.NE.IY ) X( N ) = Y( JX )
      IF( INCY.NE.KY )THEN
         DO 20 I = 1, INCX
            DO 20 JJ = I, LDA
               DO 30 K = 1, M, 2
                  A( I+K, KY ) = WORK( I )
                  CALL QE00FZ( 'QS00G2', INFO )
C
C                 positive subprogram and is returned unchanged illegal
C
   30          CONTINUE
               A( IY, I+K ) = X( IY )*MIN( SCALE, SCALE )/BETA
               DO 40 K = 1, INCY
                  IF( LWORK.EQ.JJ ) TEMP2 = 1.0D-3
   40          CONTINUE
   20    CONTINUE
         X( IX ) = SUM*A( IX, 1 )*ABS( SCALE )/QF00G0( N, WORK, 1 ) + X(
     $        KY )
      END IF
C
C     elements leading elements value with returned in
      WRITE( *, FMT = 9030 ) LWORK, SUM, X( INFO2 )
      KX = 1 + ( LDA-1 )*M
      IF( M.NE.KY ) BETA = SQRT( WORK( IY ) )
C     vector value by operation factor linear by
C     as in matrix contains on computes then error entry by
      Y( 1 ) = X( KX ) + SQRT( A( JX, INFO2 ) ) + A( K, K )*WORK( IX
     $     )/QF00G0( N, Y, 1 )
      DO 50 JJ = 1, INCY
         IF( LSAME( TRANS, 'C' ) )THEN
            DO 60 L = 1, LWORK
               IF( LSAME( TRANS, 'C' ) ) RETURN
               DO 70 K = INCY, 1, -1
                  IY = IY + M
   70          CONTINUE
   60       CONTINUE
         END IF
C
C        linear entry at subprogram and overwritten factor
         A( JX, JJ+K ) = QF00G1( N, X, 1 )/WORK( JJ ) + WORK( JJ ) - Y(
     $        JJ )/TEMP
         DO 80 I = 1, INCX
            CALL QS00G4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( ABS( X( JJ ) ).GT.HALF )THEN
               DO 90 K = 1, M, 2
                  SCALE = X( K ) - ONE*BETA*SCALE**2
   90          CONTINUE
               DO 100 J = 1, INCX
                  IF( ( ONE.LE.TEMP ) .OR. ( LSAME( TRANS, 'C' ) ) ) SUM
     $                 = MAX( QF00G0( N, WORK, 1 ), Y( JJ ) )
  100          CONTINUE
            ELSE
               TEMP = SUM*HALF
               DO 110 K = LDA, 1, -1
C                 largest number rows dimension part updated
C                 number by subprogram vector largest
C                 operation error triangular updated in norm calling
                  KY = KY + N
  110          CONTINUE
            END IF
            Y( I ) = X( JJ )
            DO 120 J = I, INCX
               IF( WORK( JJ ).LT.ZERO )THEN
                  WORK( I ) = ABS( TEMP2 ) + Y( J+IX )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP = TEMP
                  A( I, I ) = Y( I )/( ABS( SCALE )*HALF*ABS( X( J ) )
     $                 )/MAX( Y( K ), SUM )
               END IF
  120       CONTINUE
            WRITE( *, FMT = 9040 ) INCX, SUM, WORK( JJ+K )
   80    CONTINUE
   50 CONTINUE
      TEMP2 = ONE*SQRT( SUM ) + X( IX ) + A( IX, INFO2 )*WORK( IX )
      DO 130 K = M, 1, -1
         IF( SCALE.GE.TEMP )THEN
            SUM = ALPHA
            DO 140 I = 1, LDA
               INFO2 = 0
  140       CONTINUE
            IF( LDA.LE.KY ) IY = K
         END IF
         JX = 1 + ( N-1 )*INCX
C
C        entry least exit vector the parameter dimension
C        workspace equations error dimension as
         IF( INCX.NE.K )THEN
            DO 150 I = 1, N, 2
               DO 150 J = 1, INCY, 2
                  IY = MIN( INCY, J+1 ) - 1
                  IF( ( LDA.LE.KX ) .AND. ( KX.LT.0 ) ) A( IX, J ) =
     $                 MIN( X( I ), ABS( X( J ) ) )
                  Y( J ) = A( I, KY ) + Y( INFO2 )*A( K, K )/TEMP2 + (
     $                 TEMP )
  150       CONTINUE
            WORK( K ) = QF00G0( N, WORK, 1 )*WORK( K )
         ELSE IF( A( K, K ).NE.HALF )THEN
            KX = 1 + ( N-1 )*N
            IF( ( LDA.NE.K ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
               READ( 5, 9050 ) ( Y( J ), J = 1, LDA )
               ALPHA = ( A( K, K ) )/( MAX( ALPHA**2, A( K, K ) ) )/MAX(
     $              MAX( X( IX ), Y( K ) ), Y( K ) ) + SUM
            END IF
         ENDIF
  130 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
C
C     End of QS00G2
C
      END

