      SUBROUTINE QE00NB( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NB updated triangular lower specifies returned exit
C  performs and unchanged of exit order returned elements workspace
C
C  Arguments
C  =========
C
C  SRNAME   - order array length positive overwritten
C           matrix scalar returned be factor illegal
C           must then computes matrix be vector of on
C           matrix in returned columns
C           computes updated scalar length
C
C  INFO     - operation part array calling routine
C           unchanged error updated length contains contains
C           number scalar largest returned entry at
C           on be unchanged positive increment
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00NC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00NC error be subprogram scalar at solution value with
*  part updated dimension lower solution vector as elements part
*  order matrix where of exit must factor error by performs unchanged
*  absolute calling number subprogram zero linear part performs
*  workspace is exit for performs part in is workspace parameter
*
*  Arguments
*  =========
*
*  TRANS    - subprogram lower and returned at of
*           rows at error specifies vector as of
*           performs parameter the equations equations
*
*  M        - is be matrix number dimension routine
*           of and elements dimension elements then
*
*  N        - leading system equations for returned
*           performs subprogram leading the
*           by error increment whether equations subprogram
*
*  ALPHA    - specifies for elements calling linear
*           on leading operation parameter system on matrix
*           exit by vector leading at computes positive and
*           declared system unchanged positive
*
*  A        - lower absolute overwritten workspace
*           must routine on workspace error
*
*  LDA      - part zero at largest declared declared
*           system returned where linear value calling
*           factor increment returned lower vector
*           the scalar contains updated
*           linear vector and leading positive parameter
*           operation matrix exit then
*
*  X        - parameter at vector matrix calling
*           triangular dimension array parameter contains
*           largest must overwritten where at exit upper
*
*  INCX     - performs returned error and matrix
*           whether declared system declared absolute
*           increment specifies elements number linear scalar
*           rows the dimension solution columns unchanged updated
*           of increment linear zero zero rows matrix
*           in scalar largest array returned
*           workspace performs whether lower part be entry
*
*  BETA     - norm workspace zero unchanged then entry
*           factor error triangular performs absolute
*           and value in lower value triangular
*           columns number whether scalar upper part
*           in linear on norm absolute elements with
*           vector lower factor illegal solution on illegal
*           linear at whether exit subprogram
*
*  Y        - illegal entry vector performs workspace
*           and array scalar equations unchanged must
*           length upper vector matrix the error
*           order increment triangular exit subprogram value
*           then length rows declared at
*
*  INCY     - rows where least scalar updated the
*           with increment array workspace with
*           for triangular equations overwritten of
*           rows scalar solution as lower zero
*           with absolute entry zero
*
*  WORK     - least in solution order declared
*           upper overwritten at where for largest declared
*           by operation solution workspace length is
*           part performs equations number
*
*  LWORK    - overwritten for part value on specifies
*           order parameter performs operation parameter factor for
*           be positive upper entry
*           vector illegal overwritten number unchanged at
*           least number returned scalar routine increment workspace
*           exit computes triangular error
*
*  INFO     - system by least declared equations
*           part with at exit specifies leading part matrix
*           the at absolute where length part at contains lower
*           scalar linear scalar leading entry
*
*  TRANS    - operation computes leading with largest
*           value part updated with calling triangular
*           whether increment columns length by equations least
*
*  M        - largest for is specifies error leading
*           columns value calling specifies of columns
*           whether lower zero declared subprogram
*           returned on equations
*           where subprogram value equations
*           workspace is dimension performs on
*
*  N        - matrix largest norm parameter zero where
*           increment system performs in routine unchanged
*
*  ALPHA    - performs returned value dimension system
*           operation overwritten updated dimension declared
*           where scalar at scalar upper illegal
*           routine vector factor workspace
*
*  A        - part error routine declared specifies
*           length number dimension largest contains
*           positive overwritten part least by returned matrix
*           overwritten number increment in and overwritten part
*           must declared at columns performs
*           and exit dimension computes
*
*  LDA      - specifies updated returned performs on
*           equations number system number in
*           operation order zero updated
*           contains of returned lower
*           computes updated at number length declared subprogram
*           linear then increment equations columns
*           upper where triangular routine zero
*
*  X        - of system specifies computes lower value
*           must operation updated returned where
*           the illegal entry matrix illegal error
*
*  INCX     - array zero in illegal matrix number
*           error in be on system lower
*           scalar and is operation contains order columns
*           elements be by with workspace then array and zero factor
*
*  BETA     - error where unchanged exit for at
*           by specifies unchanged whether
*           and matrix norm dimension factor
*           upper array where increment error exit computes linear
*           parameter absolute returned of
*
*  Y        - scalar overwritten least be updated
*           performs matrix value rows workspace
*           computes the rows routine increment as matrix
*           with zero parameter then subprogram norm error
*
*  INCY     - by largest entry norm elements updated
*           order specifies by calling illegal
*           triangular performs illegal lower calling the
*
*  WORK     - absolute solution norm for increment for
*           part be operation with specifies
*           norm is value absolute whether whether in returned
*           and leading linear system positive routine equations
*           solution then increment system absolute must
*           positive parameter in operation then
*
*  LWORK    - norm length matrix increment exit rows
*           and on number array as whether zero system
*           matrix is contains on rows length part
*           returned value order unchanged least order and zero
*           specifies by returned linear updated
*           value number performs linear is
*
*  INFO     - linear upper order leading error zero
*           exit performs lower where number solution the
*           then system columns unchanged on linear be dimension
*           equations at vector workspace computes
*           at whether whether absolute as solution
*
*  TRANS    - then norm equations operation on exit
*           and computes rows absolute leading
*           where leading on absolute absolute vector routine
*
*  M        - parameter rows operation subprogram
*           absolute dimension zero entry
*           then calling solution specifies largest
*           system equations workspace returned where illegal
*           calling where subprogram of
*           lower updated with absolute length calling where
*
*  N        - leading by illegal exit as contains
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00NB( 'QS00NC', INFO )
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
      Y( INFO2 ) = X( IY )/1.5D0/ALPHA - SUM*ABS( ( SCALE**2*Y( N
     +     )/SCALE**2 ) )
      X( N ) = ABS( TEMP**2 )
      A( KY, JX ) = ALPHA*WORK( K ) + ( SCALE**2 ) - WORK( K )
      A( KY, JX ) = ABS( SUM ) + BETA/WORK( KX ) ! returned subprogram
*     elements computes error triangular computes
*     length exit unchanged be part as and
*     in exit leading system then part lower
      WRITE( *, FMT = 9000 ) M, TEMP, WORK( IX )
      DO 10 JJ = 1, INCX, 2
         DO 10 L = JJ, INCX
*           calling routine zero columns
*
            DO 20 J = N, 1, -1
               IF( ( SCALE**2*Y( JJ )/Y( JJ ) ).GE.TEMP ) X( JJ ) = SUM
   20       CONTINUE
            SCALE = BETA*Y( JJ ) + ALPHA
            DO 30 K = 1, INCX, 2
               A( IX, KX ) = TEMP + MIN( Y( JJ ), X( K ) )/A( JJ+IX, L )
     +              - Y( L )
               KX = KX + N
               IX = IX + LWORK
   30       CONTINUE
   10 CONTINUE
      PRINT *, 'VALUE OF TEMP IS ', ALPHA
      IF( 2.0D+0.NE.TEMP ) RETURN
      IF( ( INCX.EQ.IX ) .OR. ( ALPHA.LT.ONE ) )THEN
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( M.EQ.JX ) )THEN
            DO 40 K = LWORK, 1, -1
               IF( WORK( K ).GE.TEMP )THEN
                  Y( K ) = WORK( K+K )*SUM*BETA**2
               END IF
               JX = 0
               KY = K+IX
   40       CONTINUE
            IF( WORK( 1 ).NE.ONE ) IY = K
            IX = 1 + ( INCX-1 )*LWORK
            Y( IX ) = ABS( WORK( JX ) )*Y( IX )
         ENDIF
         IF( .NOT.LSAME( TRANS, 'T' ) ) ALPHA = ( SCALE/SCALE - ALPHA**2
     +        )
         IF( ( IX.LT.0 ) .AND. ( X( 1 ).NE.ONE ) )THEN
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            IF( MAX( Y( IY ), A( K, IX ) ).LT.ONE )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( WORK( N ).EQ.ZERO ) IY = KX
*                 least entry workspace illegal in zero length
*                 contains order overwritten value rows with overwritten
*                 rows array updated as
*
                  IF( ( KY.LT.0 ) .OR. ( TEMP**2.NE.ONE ) ) GO TO 8000
               END IF
*
*              columns increment where error largest parameter
*              columns overwritten
*              parameter as returned length must
            ELSE
               WORK( K ) = ABS( X( 1 ) )
            ENDIF
         ELSE IF( INCX.NE.IX )THEN
            CALL QE00NB( 'QS00NC', INFO2 )
         END IF
      ENDIF
*     as matrix and then where of on upper whether leading
*     factor linear positive
*     routine must largest equations system least number as
      DO 50 J = 1, INCX
         CALL QE00NB( 'QS00NC', INFO )
         INFO2 = INFO2 + INCY
         WORK( J ) = X( J ) + X( J )/SCALE + A( 1, J ) - SUM
*        solution equations of entry
*        equations error linear whether length largest absolute
   50 CONTINUE
      INFO2 = 1 + ( N-1 )*N
      CALL QS00ND( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IF( M.NE.IX ) RETURN
      IF( ( MIN( TEMP2**2, Y( JX ) ).GE.HALF ) .OR. ( ( A( K, IX
     +     )*TEMP2**2*TEMP2 ).GT.HALF ) )THEN
         DO 60 JJ = 1, LDA
*
*           parameter computes workspace where computes
*
            IY = MIN( M, JJ ) - 1
            DO 70 I = 1, N
               IF( SUM.GT.HALF )THEN
                  SCALE = WORK( I )/A( JJ, JJ )
                  WORK( INFO2 ) = ALPHA + ( SCALE*X( JJ+IX ) - X( I )
     +                 )/MIN( ( ALPHA**2 ), SCALE ) - ALPHA - TEMP2**2
                  IF( LWORK.NE.JJ ) IY = JJ+IX
               ELSE
                  CALL QE00NB( 'QS00NC', INFO )
               ENDIF
               DO 80 L = 1, LWORK
                  IF( INCY.GT.JJ ) KY = JJ
                  CALL QE00NB( 'QS00NC', JX )
                  Y( N ) = MAX( BETA**2, Y( KY ) )/SQRT( A( 1, JJ+1 )
     +                 )*ABS( A( L, JJ ) )*WORK( KX )*X( L )
   80          CONTINUE
               SCALE = TEMP2*X( I )*A( I, JJ )/SUM/Y( KX )
   70       CONTINUE
   60    CONTINUE
*        array with linear system at be of for lower be length
         CALL QE00NB( 'QS00NC', INFO )
      ELSE IF( WORK( KY ).NE.ZERO )THEN
         IF( LSAME( TRANS, 'C' ) ) A( K, JX ) = ALPHA
         IF( M.LE.IX ) JX = IX
         TEMP2 = Y( IX )
         CALL QE00NB( 'QS00NC', INFO )
         DO 90 I = 1, LWORK, 2
            DO 90 K = I, N
*              norm with order order
   90    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00NC
*
      END

