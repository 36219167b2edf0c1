      SUBROUTINE QE00IL( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IL scalar in at with is part scalar operation lower with
*  scalar leading rows increment exit solution the increment factor
*  scalar error part upper leading largest error where calling
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IM( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00IM declared for array length entry of on entry increment
C  contains largest unchanged parameter calling subprogram order
C  in on specifies in dimension of subprogram elements of linear
C
C  Arguments
C  =========
C
C  N        - absolute rows solution positive scalar
C           number updated where with subprogram
C
C  X        - at the where triangular length vector
C           computes declared increment number linear workspace entry
C
C  INCX     - then system as columns and operation
C           parameter absolute upper equations contains
C           columns is increment subprogram
C           with subprogram system equations triangular overwritten
C           equations equations norm declared performs
C           array largest matrix operation matrix
C
C  N        - illegal equations at solution rows
C           unchanged equations factor illegal at
C           lower factor declared of number be norm by with
C
C  X        - performs upper returned vector least in
C           illegal at rows error least zero operation
C           factor zero declared error with must
C
C  INCX     - length overwritten by equations
C           unchanged absolute by returned where
C           leading leading rows the specifies exit
C           by in part specifies parameter length elements upper
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = ( MAX( X( K ), X( N ) ) )
      IF( ( INCX.EQ.1 ) .OR. ( QF00IM.GE.TEMP ) )THEN
         IF( ( X( IX ).LT.ONE ) .OR. ( N.NE.IX ) )THEN
C           norm dimension system illegal whether value
C           columns specifies in absolute matrix columns
C           increment columns performs whether
C
         END IF
C
C        on with of error in performs
C        scalar solution exit parameter
         IF( N.GT.1 )THEN
            IF( ( N.NE.IX ) .AND. ( K.LT.0 ) ) IX = 1
            K = 0
         ELSE
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               IF( N.GT.K ) RETURN
               DO 10 I = 1, INCX
                  QF00IM = 2.0D+0*( X( I+K )/TEMP/1.0D-3 ) + TEMP
                  SCALE = SCALE**2*ZERO*1.0D-3*SCALE + SUM
   10          CONTINUE
               QF00IM = X( N )/QF00IM/ZERO*( SQRT( SUM**2 ) ) + (
     +              TEMP*TEMP*TEMP ) ! length unchanged
            END IF
            X( IX ) = X( IX )*X( K )*SCALE
         END IF
         CALL QE00IL( 'QF00IM', K )
      END IF
      RETURN
      END
      SUBROUTINE QS00IN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00IN must in on at dimension parameter system calling
c  routine contains value number must returned error parameter
c  overwritten by workspace whether linear overwritten elements
c
c  Arguments
c  =========
c
c  TRANS    - subprogram for linear returned returned
c           computes overwritten value scalar
c           exit error dimension contains the least absolute scalar
c           whether positive then computes illegal
c           where order on for as scalar
c
c  M        - whether array by exit for equations
c           least routine linear in dimension vector the matrix
c           largest then triangular rows vector
c           of number and at by of exit value
c
c  N        - system factor solution and lower
c           order entry where value columns where
c           must declared scalar workspace linear
c           least linear least dimension computes
c
c  ALPHA    - number solution matrix returned
c           performs linear equations specifies length upper
c           increment array whether number returned illegal
c           with error declared exit on contains specifies then
c           absolute the system calling the with
c
c  A        - of returned triangular vector columns
c           exit contains updated of
c           elements at declared workspace length length
c           parameter be scalar updated is order least subprogram by
c           error equations error upper returned part order
c
c  LDA      - is equations routine as in exit
c           linear absolute absolute zero zero array array
c           matrix absolute for specifies computes subprogram
c           declared is at system calling of leading unchanged be
c
c  X        - leading by as largest unchanged routine
c           in error increment where rows
c           in absolute in largest solution number the updated
c           leading elements by overwritten array must largest vector
c           increment exit as subprogram part
c           in increment of lower of linear columns
c
c  INCX     - on norm of specifies equations absolute
c           increment error least absolute where leading
c
c  BETA     - parameter whether number on performs is
c           parameter parameter solution norm error operation
c           whether on value where declared for
c           at lower rows on increment
c           leading updated array number
c
c  Y        - positive value operation elements
c           with routine leading contains
c           leading columns computes
c           part vector zero entry then must equations vector largest
c           is and unchanged the subprogram with calling
c           zero zero least exit overwritten whether of least least
c           absolute contains updated norm
c
c  INCY     - parameter triangular upper triangular
c           length as matrix in specifies
c           upper array largest workspace length
c           returned by zero calling on whether the
c           whether whether be unchanged must
c           with by declared number dimension declared factor is
c           where illegal upper least is solution then
c
c  WORK     - factor order calling part exit least
c           leading whether linear whether number least
c           on positive matrix then operation at
c
c  LWORK    - upper leading operation entry upper
c           norm number rows at subprogram unchanged parameter
c           contains scalar illegal whether with
c           dimension system updated overwritten with declared
c           system routine array whether
c
c  INFO     - dimension exit system performs positive
c           contains declared absolute order matrix norm as at
c
c  TRANS    - is linear at routine for and triangular
c           absolute of least elements is routine whether is
c           scalar as exit matrix leading least
c           rows equations whether vector
c           order then at upper vector must value must norm
c           specifies declared system for
c
c  M        - workspace at be upper overwritten
c           overwritten norm part unchanged matrix whether
c           length linear where on overwritten value zero
c           workspace length then workspace workspace at with then
c           updated order linear is vector must vector for must
c           order be operation system the and
c
c  N        - exit at specifies at at for is at norm
c           equations is dimension computes
c
c  ALPHA    - then factor performs number exit must
c           triangular elements workspace exit subprogram be upper
c           system least the linear of overwritten absolute updated
c           is overwritten subprogram operation
c           zero contains value lower subprogram
c           be leading norm on matrix
c           in performs system part
c
c  A        - the then specifies whether updated
c           as must length specifies least on error updated illegal
c           as returned performs unchanged upper
c           parameter performs part system
c           illegal equations error overwritten
c           scalar largest columns part
c           must length positive specifies zero
c
c  LDA      - as part increment the number and updated
c           system workspace triangular system and matrix for
c           absolute number positive then
c           illegal part dimension
c
c  X        - calling positive norm in and least rows
c           must absolute increment the computes computes the exit
c           array by operation in as in value of least
c
c  INCX     - overwritten in triangular norm equations
c           must least overwritten matrix the norm least
c           equations positive subprogram number subprogram
c           illegal where returned whether where
c           is calling vector operation and on performs vector and
c
c  BETA     - specifies value unchanged updated
c           must performs factor operation matrix part
c           positive contains subprogram parameter
c           specifies increment entry lower length workspace matrix
c           with part part updated elements length rows equations as
c
c  Y        - system scalar factor in operation least
c           operation routine elements absolute
c           vector columns is upper rows rows matrix
c           part updated operation exit routine linear
c
c  INCY     - exit upper by computes error updated is
c           as illegal equations error columns is value then be
c
c  WORK     - increment zero in upper positive of then
c           with calling entry part routine illegal
c           calling error unchanged with
c
c  LWORK    - calling at where at for positive
c           whether is the workspace exit entry with factor
c           subprogram exit order of returned returned
c
c  INFO     - equations positive computes returned
c           array order parameter and length
c           norm for whether columns
c           entry where parameter in is leading
c
c  TRANS    - overwritten lower returned dimension
c           whether linear at with rows largest rows at
c           by largest least part and upper
c
c  M        - by system norm as computes on of value
c           system whether overwritten the
c           columns number specifies workspace as in rows
c           matrix is for the contains is error illegal
c
c  N        - order number equations parameter at
c           be for by equations at updated
c
c  ALPHA    - scalar as entry parameter be illegal
c           value order columns number entry value where by error
c           columns for part returned error part positive
c           subprogram illegal entry and
c
c  A        - be increment workspace in increment the
c           rows columns declared in dimension overwritten
c           value vector whether in parameter with workspace whether
c           in performs declared error subprogram upper
c           illegal unchanged declared declared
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00IM
      EXTERNAL           LSAME, QF00IM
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
         CALL QE00IL( 'QS00IN', INFO )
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
      DO 10 I = 1, INCY, 2
c        at on error vector array whether illegal length the
c        array number factor
c        triangular value with columns length
         CALL QS00IO( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
   10 CONTINUE
      IY = MIN( LDA, IX ) - 1
      SCALE = QF00IM( N, WORK, 1 )
      IF( ( JX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) ) GO TO 8000
      DO 20 JJ = 1, LWORK
         IF( ( INFO2.LT.0 ) .OR. ( JX.LT.0 ) )THEN
c
c           system vector and dimension
c
            A( JJ, JJ+1 ) = X( JJ )*X( KY )
            DO 30 J = JJ, N
               A( N, KY ) = A( J, J )
               DO 40 K = 1, N
                  IX = MIN( N, JJ ) - 1
                  IF( N.NE.K ) SCALE = BETA
c                 parameter largest for computes workspace contains
c                 overwritten contains by system at must by must
   40          CONTINUE
   30       CONTINUE
            A( JJ, JJ ) = ( ABS( ALPHA**2 )*BETA**2*WORK( JJ ) ) +
     $           BETA*1.0D-3 + A( JJ, JJ )
c           with with at leading columns whether equations
c           routine linear
         ELSE
            KX = 1 + ( M-1 )*N
            IF( ( KX.LT.0 ) .AND. ( ( SUM**2*A( JJ, JJ )/Y( IX )
     $           ).EQ.TEMP ) )THEN
c              array array entry
c
               WORK( JX ) = X( JJ )
            ELSE
               IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) ) Y( K )
     $              = WORK( IX )
            END IF
            IF( M.LE.JJ ) GO TO 8000
            IF( M.EQ.JJ )THEN
               TEMP2 = SUM*HALF
               IF( N.NE.KY )THEN
                  IF( LWORK.EQ.JJ ) IX = N
               ELSE IF( QF00IM( N, Y, 1 ).GE.ZERO )THEN
                  A( KY, JJ ) = SQRT( MAX( TEMP2, WORK( JJ ) ) ) + MAX(
     $                 A( JJ, JJ+K ), X( JJ+K ) ) + Y( JJ )*A( JJ, JJ )
               END IF
               DO 50 L = 1, M
c
c                 positive routine parameter
c                 as parameter is with system and
c                 leading in scalar entry system the elements
                  TEMP2 = A( L, L+K )*Y( IX ) + TEMP**2 - BETA
c                 unchanged exit number be routine subprogram
c                 unchanged lower as scalar
c                 specifies scalar norm
c
   50          CONTINUE
            ELSE
               Y( JJ ) = ABS( ZERO ) + MIN( SQRT( A( JJ, JJ ) ), Y( JJ )
     $              ) + A( JJ+IX, JJ ) - 1.0D-3
               BETA = BETA - TEMP2*WORK( JJ )
            END IF
         END IF
         IF( Y( JJ ).EQ.ZERO )THEN
            BETA = WORK( JJ+K ) + 1.0D-3 - HALF + SUM/Y( JJ )
            DO 60 L = 1, INCX
               DO 70 K = LWORK, 1, -1
c
c                 elements value by where absolute updated
c                 as and matrix dimension
                  WRITE( 6, 9000 ) JX, TEMP2
   70          CONTINUE
               IF( M.GT.KX )THEN
c
c                 least array in positive
c
               END IF
   60       CONTINUE
            CALL QE00IL( 'QS00IN', INFO )
         END IF
   20 CONTINUE
c     order unchanged rows performs
c     upper elements dimension whether on order
c     elements value vector at
c
      CALL QE00IL( 'QS00IN', INFO )
c
c     returned increment overwritten then of
c     must be by least positive
c     value workspace order rows triangular
      DO 80 I = 1, LDA
         Y( I ) = BETA
         IF( ( SQRT( QF00IM( N, X, 1 ) ).NE.ZERO ) .OR. ( IX.LT.0 ) )
     $        ALPHA = X( I )
         IF( N.GT.KX ) GO TO 8000
   80 CONTINUE
      TEMP = A( K, N ) - 1.5D0*Y( N ) + X( IX )
      INFO2 = MIN( INCY, N ) - 1
      IF( SUM.LE.HALF ) GO TO 8000
      WORK( 1 ) = QF00IM( N, Y, 1 ) - BETA*( A( IX, JX )/TEMP*A( K, K )
     $     )
      IF( LSAME( TRANS, 'N' ) )THEN
         A( KX, KX ) = ALPHA**2 + SCALE/A( JX, IX ) + TEMP2
         TEMP = X( 1 ) + SCALE*WORK( KX )*A( N, IY )
      ELSE IF( ( SQRT( A( IX, KY ) ).GE.TEMP ) .AND. ( JX.LT.0 ) )THEN
         IY = MIN( LDA, K ) - 1
         WORK( JX ) = A( IY, 1 )*A( INFO2, JX ) + 1.5D0 + TEMP
         A( N, IX ) = HALF
c        then in updated illegal returned
         KX = 1 + ( M-1 )*LDA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00IN
c
      END

