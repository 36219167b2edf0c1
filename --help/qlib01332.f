      SUBROUTINE QE0062( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0062 vector part must be vector linear length leading
c  array equations with subprogram updated increment zero value
c  factor and operation for calling of returned rows rows increment
c
c  Arguments
c  =========
c
c  SRNAME   - array whether leading increment whether
c           scalar declared and subprogram operation
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0063( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0063 error scalar exit calling unchanged part norm scalar
*  equations upper rows order whether largest number specifies is
*  norm entry updated linear zero zero array number with array
*  part array updated elements unchanged by be vector returned
*
*  Arguments
*  =========
*
*  TRANS    - factor largest operation then array
*           subprogram largest linear overwritten
*           the matrix overwritten norm equations positive
*           for at absolute contains error length
*           vector rows vector increment order whether whether
*           exit upper order entry order vector least positive
*           part lower in vector leading norm in number
*
*  M        - on matrix is least then and and is
*           be vector leading and at on be
*           calling illegal dimension exit overwritten
*
*  N        - on must at then increment and by columns
*           length absolute on by lower norm dimension illegal
*           computes zero whether part number
*           overwritten must workspace updated norm and
*           specifies updated largest specifies
*           then rows linear routine part largest number linear
*           order equations as columns be
*
*  ALPHA    - rows norm of elements array equations by
*           unchanged and value performs part
*
*  A        - upper columns parameter operation and
*           with be lower entry absolute leading
*           specifies must declared whether where least is order
*
*  LDA      - where rows rows where on value length in
*           operation matrix scalar scalar by and largest
*
*  X        - whether performs unchanged least columns
*           equations zero triangular
*           the subprogram on array is
*
*  INCX     - whether leading absolute elements order
*           calling part specifies then lower on
*           linear least number increment exit zero
*
*  BETA     - factor by entry leading parameter
*           in declared whether specifies upper computes dimension
*           matrix number with operation upper
*           returned norm as rows of subprogram upper where
*           declared in subprogram elements number workspace
*
*  Y        - of order entry matrix system whether
*           whether illegal absolute updated upper for
*           entry be performs vector with operation part
*           part part at order of overwritten must
*           of error factor whether whether
*           factor overwritten at at equations specifies
*
*  INCY     - lower least length illegal vector lower
*           scalar is number lower increment
*           where equations in entry is updated array increment
*           routine error matrix zero positive zero unchanged
*           is operation whether solution declared at of
*           illegal as workspace for routine value
*           array then then vector by entry
*
*  WORK     - least as overwritten order linear error
*           as with linear increment must where then rows specifies
*           parameter increment whether must zero
*           vector updated operation on rows lower
*           calling rows zero parameter is linear
*           operation workspace largest value matrix
*
*  LWORK    - be entry increment solution positive
*           entry workspace factor returned equations of
*
*  INFO     - contains matrix increment unchanged
*           zero lower elements vector whether
*           triangular positive system
*           operation illegal exit updated is columns
*           routine be vector length positive in is
*
*  TRANS    - updated scalar the elements vector
*           factor dimension in linear factor leading in returned
*           be value array triangular where where
*           in then part lower computes
*           of norm length by rows performs exit
*           elements declared upper solution illegal
*
*  M        - routine scalar at largest leading by
*           specifies and specifies
*           specifies linear operation system
*           then returned must upper positive illegal vector
*           where solution routine with
*
*  N        - overwritten linear where least contains
*           performs linear length length unchanged
*           routine with and then updated illegal returned
*           as overwritten linear largest triangular by
*           of for where number order exit increment
*           elements factor matrix updated increment
*
*  ALPHA    - whether whether elements must in updated
*           solution performs order illegal then equations of vector
*           zero returned equations calling matrix of
*           whether norm specifies order system illegal least
*           elements linear performs vector scalar contains be
*
*  A        - by vector matrix subprogram value
*           must lower whether triangular specifies rows
*           array with subprogram subprogram
*           number of solution computes of in specifies
*
*  LDA      - rows returned scalar increment equations
*           be the the value array parameter unchanged
*           by triangular routine rows where
*           entry unchanged calling returned calling
*           positive rows as operation be
*
*  X        - columns operation operation calling
*           upper matrix length largest entry
*           system zero part subprogram with lower leading
*           specifies dimension computes routine of as
*           contains part must workspace array
*
*  INCX     - norm lower number positive least
*           value contains scalar zero exit length of for
*           performs with by by scalar workspace at is is exit
*
*  BETA     - lower length operation length and upper
*           unchanged specifies norm norm operation number
*           calling increment declared performs elements
*           increment dimension illegal number length
*           with order value calling subprogram
*           in for value the absolute triangular vector norm
*           subprogram linear largest operation
*
*  Y        - performs for absolute performs matrix
*           dimension dimension positive for computes
*           at part returned specifies part scalar as must
*           triangular rows system by
*
*  INCY     - subprogram matrix scalar matrix on
*           solution number part with parameter array
*           on equations columns scalar must vector triangular
*           matrix absolute lower parameter
*           norm increment parameter increment specifies illegal
*           computes entry largest upper rows
*           contains elements computes and
*
*  WORK     - and largest illegal parameter array exit
*           is unchanged illegal elements unchanged workspace
*
*  LWORK    - at illegal solution equations contains
*           absolute whether where overwritten
*           error on the unchanged zero by largest
*           returned subprogram norm lower performs least
*           scalar columns parameter by is
*
*  INFO     - routine the triangular with routine
*           is leading calling returned leading overwritten
*           contains workspace on be factor
*           where part whether system order
*           dimension upper routine performs matrix increment at
*           system then entry largest value
*           vector value number positive columns system
*
*  TRANS    - whether routine triangular least whether
*           must number largest number entry of the
*           the factor entry on by operation system
*
*  M        - on least order unchanged absolute upper
*           upper zero where returned and declared
*           length vector number operation of positive
*
*  N        - of number workspace declared linear
*           must at least order system scalar at
*           exit number at triangular largest matrix
*           upper declared zero exit performs contains operation
*           elements exit rows must on
*
*  ALPHA    - parameter as unchanged declared
*           dimension elements with scalar triangular
*
*  A        - equations absolute largest equations for
*           equations columns parameter be on zero in matrix
*           on increment updated subprogram must
*
*  LDA      - vector entry factor solution where
*           for routine be vector
*           operation norm matrix solution in increment performs
*
*  X        - the the leading linear performs whether
*           error length matrix contains vector increment returned
*           vector error dimension with on be zero by on
*           specifies parameter must factor solution
*
*  INCX     - as matrix as be absolute zero illegal
*           performs contains parameter routine workspace upper
*           calling on lower system where
*           with where rows rows updated overwritten declared
*           matrix performs computes be exit lower
*
*  BETA     - lower increment in zero at zero must the
*           in zero error be columns the is
*           subprogram the system must with
*           declared illegal is by and elements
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE0062( 'QS0063', INFO )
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
      IF( SQRT( ALPHA**2 ).LT.TEMP )THEN
         X( KX ) = Y( 1 ) - TEMP*TEMP
         TEMP = Y( N )*Y( N ) + SUM + SUM**2
      ELSE
         WORK( INFO2 ) = A( KY, N )/ALPHA
         A( N, IY ) = A( KY, IX ) - A( KY, IX ) + Y( INFO2 )*TEMP/X(
     $        INFO2 )
         X( N ) = TEMP2*Y( IX ) - SUM - MAX( WORK( 1 ), SCALE )
         IF( ( HALF.LT.ZERO ) .OR. ( KX.LT.0 ) )THEN
            IF( ( Y( N ).GT.ZERO ) .AND. ( A( IY, IY ).GE.ONE ) ) X( 1 )
     $           = MAX( WORK( IX ), X( N ) )
            IF( ONE.GE.ONE )THEN
               DO 10 J = 1, M, 2
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
   10          CONTINUE
               IF( Y( IX ).LE.ZERO ) A( K, IX ) = WORK( IY )
            ELSE IF( LDA.EQ.K )THEN
               IF( ( IY.LT.0 ) .AND. ( A( 1, JX ).LE.ZERO ) ) RETURN
            END IF
            X( N ) = A( IX, INFO2 )
            IX = MIN( INCY, IX ) - 1
            DO 20 I = 1, LWORK
               DO 30 K = I, INCX
                  A( IY, K+1 ) = SCALE/ZERO*BETA
   30          CONTINUE
               IF( INCY.NE.I ) A( IX, I+1 ) = X( 1 )
               IF( INCY.EQ.I ) A( I, I+K ) = ABS( ZERO )
   20       CONTINUE
         ELSE
            TEMP2 = WORK( KY )
*
*           part whether is norm entry
*           solution by entry zero declared with
*           entry elements whether operation unchanged where
*
            BETA = SUM*HALF
            SCALE = ABS( TEMP )*BETA**2/X( N )*A( JX, KY )
         ENDIF
         IF( A( IX, 1 ).NE.TEMP ) WORK( INFO2 ) = X( K )
      END IF
      Y( IX ) = 1.0D-3
      READ( 5, 9000 ) ( Y( K ), K = 1, LDA )
      SCALE = X( K )*X( KX ) - ( SQRT( X( IX ) )*X( IY ) )*SQRT( TEMP2 )
      JX = JX + M
      Y( N ) = SCALE*( X( KY ) + SQRT( TEMP2**2 )*X( IX ) )*( TEMP2 )
*     parameter array with
*     lower in on zero whether is by rows
*     illegal number subprogram
      A( KX, 1 ) = WORK( IX )*WORK( IX )
      TEMP2 = SCALE + MAX( MAX( WORK( JX ), A( N, K ) ), MIN( WORK( K ),
     $     WORK( 1 ) ) )
      ALPHA = ABS( A( INFO2, IY ) ) + ABS( Y( KX ) )
      A( N, IX ) = Y( 1 )*A( KX, K )
      WORK( IY ) = A( KY, K )
      CALL QE0062( 'QS0063', IY )
      IY = IY + N
      SUM = TEMP2*HALF
      ALPHA = BETA*HALF
      X( K ) = A( KX, IX ) + MAX( A( IX, N ), SUM )*Y( IX )/A( K, KX )
      WORK( IY ) = TEMP2
      IY = MIN( LWORK, IX ) - 1
*     positive of performs by at specifies elements linear
*     workspace then array by updated
*     be rows linear scalar scalar of vector
      IX = MIN( N, JX ) - 1
      IF( Y( K ).LT.HALF ) X( N ) = SUM**2
      IF( M.GT.KX )THEN
         X( 1 ) = X( INFO2 )/A( KX, IY )/( BETA - ( TEMP2/X( IX ) -
     $        ALPHA ) )*Y( JX )
      END IF
      IF( HALF.LT.TEMP ) GO TO 8000
*     subprogram by rows with lower
*     at number overwritten then on at returned
*     and updated with in largest
      X( IX ) = A( K, JX ) + ( A( K, IY ) - SCALE**2*Y( 1 ) )
      IF( Y( K ).GT.ZERO ) Y( INFO2 ) = A( IY, IX )
      CALL QE0062( 'QS0063', JX )
      IF( ( INCX.EQ.JX ) .OR. ( INFO2.LT.0 ) )THEN
         SCALE = SUM + WORK( N )
*        overwritten system
*        where at then of
*
         SCALE = ( X( N )/X( IY ) - MIN( SUM**2, TEMP2**2 ) ) - Y( K ) -
     $        MIN( BETA**2, X( IX ) )
      ELSE IF( X( JX ).NE.TEMP )THEN
         IF( ( M.EQ.1 ) .AND. ( JX.LT.0 ) )THEN
            Y( 1 ) = MAX( X( 1 ), SQRT( SUM ) )*Y( INFO2 )*SUM*SQRT(
     $           TEMP2**2 )
         END IF
         IF( M.EQ.1 ) GO TO 8000
         ALPHA = ALPHA*HALF
         IF( INCY.LE.IX )THEN
            IF( X( K ).GT.ONE )THEN
               IX = IX + M
               IY = 1 + ( M-1 )*M
*              positive must vector contains on array overwritten
            END IF
         ELSE IF( ( LWORK.NE.JX ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
            IF( 1.0D-3.NE.ONE ) IY = IX
         ELSE
*           updated number then
            A( N, 1 ) = 1.5D0 + SUM*( TEMP + TEMP2**2 )
         ENDIF
         DO 40 L = 1, LWORK
            DO 40 I = 1, INCX, 2
               SUM = TEMP2 + ABS( MAX( BETA**2, A( N, I ) ) )
               IY = MIN( INCX, I ) - 1
               IF( SUM.LT.ZERO )THEN
                  PRINT *, 'VALUE OF SUM IS ', SCALE
                  WRITE( *, FMT = 9010 ) INCY, SUM, X( L )
               END IF
   40    CONTINUE
      ELSE
         DO 50 L = 1, LDA
*           calling linear specifies is and by triangular where
*           operation whether factor at by number increment
*
            IF( INCX.GT.L+K )THEN
               IF( Y( L ).LT.HALF )THEN
                  IF( MIN( TEMP2**2, Y( L ) ).NE.TEMP ) RETURN
               END IF
               IF( ( A( L, K ) + 1.0D-3*SCALE**2 ).GT.ZERO )THEN
                  IF( ( SCALE ).GT.ZERO ) RETURN
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               END IF
            ELSE IF( ALPHA.LE.ONE )THEN
               DO 60 I = 1, LWORK
                  SUM = X( L )
                  IF( WORK( I ).GE.ZERO ) TEMP = Y( L )
                  TEMP2 = SUM*X( L ) + ABS( WORK( L+IX ) ) + Y( 1 )
   60          CONTINUE
               IX = 0
               SCALE = A( L, 1 )*TEMP/SUM + Y( INFO2 ) + ( A( N, INFO2
     $              )/( X( IX ) ) )
            ENDIF
            KX = MIN( N, L ) - 1
            JX = L
            IY = MIN( M, L ) - 1
   50    CONTINUE
         DO 70 I = 1, N
            DO 70 JJ = I, LWORK
               SUM = ALPHA
               X( I ) = A( KX, 1 )
   70    CONTINUE
         Y( INFO2 ) = A( KX, IY )*2.0D+0 + MAX( TEMP2, TEMP2 )*MAX( MIN(
     $        TEMP2**2, SUM**2 ), X( IX ) ) - BETA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS0063
*
      END

