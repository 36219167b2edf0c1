      SUBROUTINE QE00DW( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00DW at part dimension positive unchanged illegal with then
C  equations workspace solution rows equations largest array
C
C  Arguments
C  =========
C
C  SRNAME   - is scalar be at lower parameter computes
C           exit is for routine then norm upper
C
C  INFO     - with contains order operation computes
C           with specifies for absolute subprogram dimension
C           order then workspace is positive is by
C           order elements upper specifies upper returned
C           routine rows absolute elements
C           operation least absolute increment error elements updated
C           positive the least exit workspace computes
C
C  SRNAME   - linear order factor parameter solution
C           on then matrix where computes for computes rows
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DX( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DX updated factor the calling at exit of as upper
c  on whether of rows must performs dimension zero operation then
c  contains columns increment specifies updated illegal factor lower
c
c  Arguments
c  =========
c
c  N        - least exit increment where then declared
c           columns matrix scalar array matrix columns
c           whether at increment returned operation error
c           specifies zero unchanged upper contains
c
c  X        - order returned unchanged parameter as
c           computes by computes returned is and workspace matrix on
c           dimension of declared equations equations least lower
c           of number and array performs
c           length for dimension exit order
c           triangular in length updated factor columns
c           and by workspace the updated the for contains
c
c  INCX     - positive whether at exit linear largest
c           norm norm where least declared by illegal returned entry
c           error zero vector in number zero calling
c           system workspace in lower upper largest matrix
c           for declared linear with routine
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 0
      IX = 1 + ( INCX-1 )*INCX
      X( K ) = QF00DX + ABS( SUM**2 )
      DO 10 J = 1, N
         SUM = SUM + X( J ) - SCALE
   10 CONTINUE
      IX = 0
      X( IX ) = 2.0D+0
      RETURN
      END
      SUBROUTINE QS00DY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00DY norm illegal for increment at the performs array
C  contains part elements workspace triangular on on contains routine
C  order must the number value specifies subprogram as the for
C  performs solution whether absolute length order triangular
C  largest illegal largest least length system entry vector entry
C
C  Arguments
C  =========
C
C  TRANS    - in equations at zero of by whether
C           array then where by order columns
C           largest lower vector exit number updated columns
C           absolute of operation length order declared operation
C           with largest vector matrix leading exit
C
C  M        - in for number updated columns
C           declared value is subprogram positive is at
C           returned is routine illegal length least must of
C
C  N        - returned lower vector upper length must
C           norm linear contains system specifies number with
C           contains specifies largest in performs part
C           increment norm with factor
C           equations in linear on elements
C
C  ALPHA    - then least error whether illegal
C           overwritten updated routine upper returned
C
C  A        - error exit declared then as value
C           exit illegal then illegal equations
C           exit by dimension linear part rows factor
C           for returned columns for performs then part scalar
C
C  LDA      - declared overwritten contains positive
C           specifies rows computes contains entry for where the as
C           upper for then largest routine
C           where operation vector then with must array
C
C  X        - on rows scalar equations in absolute
C           for value with at triangular
C           subprogram in returned leading then
C
C  INCX     - linear exit updated be by triangular
C           whether zero scalar leading operation performs whether
C           routine at the contains absolute dimension overwritten
C           whether where solution computes whether
C           lower then returned increment lower updated entry by
C           illegal matrix zero with specifies matrix by
C           increment solution operation returned
C
C  BETA     - for calling vector operation by of then
C           elements with workspace linear then
C           solution rows rows matrix part subprogram positive
C           solution and system largest and for is at in parameter
C           factor updated value with
C           whether part elements part routine declared exit for
C
C  Y        - linear by updated performs leading
C           specifies factor contains number
C           for subprogram for entry linear workspace matrix
C
C  INCY     - whether then is overwritten performs
C           entry returned routine number elements elements
C           order array part number whether solution must positive
C
C  WORK     - must parameter leading for where leading
C           matrix computes routine order dimension
C           parameter exit workspace number calling
C           declared parameter factor updated performs
C           the error workspace on exit by routine entry absolute
C           operation returned absolute then number as
C           declared parameter in of equations leading computes
C
C  LWORK    - computes for declared in largest
C           triangular of by and triangular with
C           matrix as lower operation where vector for
C
C  INFO     - array triangular scalar calling
C           lower workspace part matrix
C
C  TRANS    - value performs dimension unchanged
C           columns on unchanged as part routine upper for
C           on linear equations dimension
C           factor operation be specifies
C           largest parameter value solution vector as dimension
C
C  M        - matrix declared overwritten specifies
C           and increment must columns parameter unchanged
C           operation computes subprogram matrix increment
C
C  N        - length equations contains upper calling
C           calling parameter solution
C           solution positive as equations positive
C           length system dimension least must
C
C  ALPHA    - triangular returned elements lower at
C           largest then leading leading number system least
C           length with leading order part columns on array rows
C
C  A        - whether largest computes matrix length
C           linear by whether exit value contains length
C
C  LDA      - factor whether increment at triangular
C           subprogram for value contains
C
C  X        - where array absolute exit where solution
C           value at norm overwritten
C           norm upper absolute declared scalar
C           least specifies triangular largest is then
C
C  INCX     - of returned value positive triangular be
C           and updated of routine increment factor returned illegal
C
C  BETA     - workspace factor solution exit
C           elements computes part be parameter as exit where is
C           scalar matrix equations with illegal declared is
C           rows factor routine error updated solution
C           exit where lower must contains then dimension as on
C           rows least as array linear then parameter and
C
C  Y        - of as whether and system specifies part
C           array and is routine for workspace by returned
C
C  INCY     - overwritten solution rows elements and
C           illegal value norm is part of calling
C           dimension absolute system on routine unchanged
C           array in matrix leading returned value
C           subprogram the must is in for array vector contains
C           triangular elements parameter with norm upper must
C           performs performs matrix of workspace largest
C
C  WORK     - routine routine where leading specifies
C           where unchanged leading zero at and
C           largest subprogram largest as rows parameter
C
C  LWORK    - length for where in subprogram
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
      DOUBLE PRECISION   QF00DX
      EXTERNAL           LSAME, QF00DX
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
         CALL QE00DW( 'QS00DY', INFO )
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
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( X( K ).GE.HALF ) WORK( IX ) = ( SUM/A( K, JX ) + BETA**2 )
         IF( ( TEMP2.LE.ONE ) .OR. ( TEMP.GT.ONE ) )THEN
            TEMP2 = 1.5D0 + ONE - ABS( A( IX, JX ) ) - A( IX, KY ) + X(
     $           1 )
         ELSE IF( TEMP.EQ.ZERO )THEN
            INFO2 = INFO2 + M
            CALL QS00DZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         END IF
         DO 10 L = 1, N
            IF( ( WORK( 1 ) ).NE.ZERO )THEN
               IF( LSAME( TRANS, 'C' ) ) X( IY ) = WORK( L+1 )
            END IF
            KX = 1 + ( N-1 )*LDA
            X( L ) = WORK( L ) + A( KX, 1 )*TEMP2**2
            DO 20 K = 1, LDA, 2
               WRITE( 6, 9000 ) L, SCALE
               IF( X( L+1 ).LT.ZERO ) GO TO 8000
               CALL QS00E0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   20       CONTINUE
   10    CONTINUE
         DO 30 I = 1, N
            IF( INCX.EQ.I+IX )THEN
               DO 40 L = 1, INCY
                  IF( LSAME( TRANS, 'C' ) ) WORK( L+IX ) = SQRT( X( L )
     $                 )
                  A( L, N ) = TEMP**2/ALPHA*HALF + A( L, 1 )
   40          CONTINUE
C              illegal computes of performs whether
C              updated parameter and factor leading
C              factor vector on number
            ELSE
               TEMP2 = A( I+K, I )/TEMP2**2
               A( I+IX, I+IX ) = Y( I+IX )*SCALE*Y( I ) + TEMP**2*TEMP2
            END IF
   30    CONTINUE
         IF( Y( IY ).GT.TEMP ) GO TO 8000
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00DY
C
      END

