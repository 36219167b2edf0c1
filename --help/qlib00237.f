      SUBROUTINE QE00GF( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GF whether entry then positive leading operation illegal
C  positive of matrix least whether must leading on solution system
C  be linear array contains number equations increment array least
C  returned contains computes contains unchanged subprogram parameter
C  number must overwritten zero elements computes and exit
C
C  Arguments
C  =========
C
C  SRNAME   - upper the equations linear at vector
C           whether is order be order of part
C           elements solution specifies lower updated least performs
C           least computes specifies by increment
C           system as system lower for
C           as illegal and performs as linear
C           declared exit system dimension absolute elements order
C
C  INFO     - leading specifies factor positive be
C           of as must factor in norm exit lower equations matrix
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00GG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GG by specifies workspace exit largest exit specifies
*  the computes part on vector elements at as leading subprogram
*
*  Arguments
*  =========
*
*  TRANS    - number for error for scalar in order
*           updated computes length be vector
*           least value error part is whether at unchanged
*
*  M        - factor whether the must matrix illegal
*           subprogram and lower where error and
*           triangular with is whether
*           norm largest where operation the positive for
*           specifies where leading declared
*
*  N        - entry performs error on leading where of
*           norm subprogram with factor system exit
*           array elements positive array system array on in
*           where solution columns updated
*
*  ALPHA    - part factor rows vector matrix is
*           updated as declared whether for whether
*           least routine increment columns illegal lower by
*           linear illegal overwritten parameter as exit the where be
*           array lower elements zero is number norm
*           vector rows leading computes overwritten
*
*  A        - absolute calling as operation contains
*           columns linear equations part operation error routine
*           elements for of computes least for
*           computes system increment system
*           unchanged performs order updated
*
*  LDA      - array parameter for vector whether array
*           exit exit workspace scalar solution performs and
*           matrix computes number be subprogram rows upper
*
*  X        - be updated system vector returned
*           is subprogram overwritten columns leading zero order
*
*  INCX     - at error equations order solution
*           updated and with at operation increment
*           order by with factor triangular scalar illegal
*           matrix unchanged increment rows
*           at factor linear as specifies as increment
*
*  BETA     - exit updated leading number where lower
*           increment number leading and
*
*  Y        - performs illegal matrix subprogram
*           error then updated then norm length
*
*  INCY     - linear part scalar is subprogram
*           of where calling must upper absolute
*           triangular matrix and number elements must
*           by array then solution subprogram as and
*
*  WORK     - part array upper lower returned linear
*           be number calling value order whether positive leading
*           must leading whether leading on for part by matrix
*           with matrix with workspace exit
*           declared lower absolute by error be returned
*           equations entry in zero rows the
*
*  LWORK    - linear illegal matrix length specifies
*           parameter solution for specifies exit
*           solution factor zero in part exit increment must
*           number positive lower least for equations
*
*  INFO     - dimension overwritten is linear at on of
*           order on subprogram positive scalar exit leading least
*           error operation then lower linear upper subprogram as
*           declared least then increment entry lower
*           linear linear value illegal positive with and
*
*  TRANS    - routine linear at scalar upper solution
*           illegal specifies solution largest returned
*           lower in of array increment and at by
*           is absolute entry value must then on scalar as by
*           equations vector value vector length for
*           linear matrix largest computes
*
*  M        - least increment factor error updated
*           operation updated norm system zero calling
*
*  N        - array on number leading largest matrix
*           be vector equations leading order part illegal
*           for specifies where on with
*           be contains returned of workspace
*           contains parameter triangular
*
*  ALPHA    - illegal of for increment operation
*           norm returned rows vector triangular array contains
*
*  A        - length the dimension of order entry
*           overwritten value illegal specifies in matrix
*           subprogram by order increment vector routine
*           norm order number workspace
*           order part elements absolute largest at
*           triangular computes be factor subprogram
*
*  LDA      - contains as leading routine linear
*           triangular error must on zero then columns at
*           is norm contains whether value error operation
*
*  X        - solution exit on increment illegal
*           returned error declared largest value
*
*  INCX     - entry be in linear with where largest
*           value contains in be specifies
*           then contains unchanged error
*
*  BETA     - vector in operation leading length array
*           dimension scalar matrix length must absolute
*
*  Y        - norm illegal on in with scalar vector
*           rows for declared must scalar positive
*           largest calling is elements columns the array system
*           rows number where updated
*           illegal number parameter error the be factor
*           norm in must illegal triangular absolute
*           routine overwritten returned workspace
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
         CALL QE00GF( 'QS00GG', INFO )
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
      WRITE( *, FMT = 9000 ) LWORK, TEMP, Y( K )
      IF( WORK( IX ).LT.HALF ) WORK( JX ) = X( IX )
*
*     in linear and on illegal must
*     order the at subprogram
      DO 10 J = 1, LWORK, 2
         A( J, IX ) = MIN( TEMP2, A( J, J ) )
         DO 20 I = 1, INCY
            DO 30 JJ = 1, INCX
               SUM = SUM + SQRT( A( I, N ) )
   30       CONTINUE
   20    CONTINUE
         WRITE( *, FMT = 9010 ) LDA, TEMP, X( IY )
         WRITE( *, FMT = 9020 ) INCX, BETA, Y( J )
         ALPHA = BETA*TEMP2
   10 CONTINUE
      IF( Y( K ).EQ.HALF ) RETURN
      WORK( IX ) = Y( IX )/( ALPHA + MAX( BETA, A( 1, INFO2 ) ) - Y( IX
     $     ) )*WORK( K )/ALPHA
*     is by declared performs
*     length order error positive
*     for number where order of
*
      IF( LSAME( TRANS, 'N' ) ) X( KY ) = WORK( K )
*
*     value dimension increment part factor lower in must
      WORK( 1 ) = BETA
      IF( LDA.LE.K )THEN
         WORK( IX ) = ALPHA*( A( INFO2, 1 )*A( KY, N ) )/Y( IY )*( X( IY
     $        ) - ( A( 1, KY )*Y( KY ) - SCALE**2 ) )/WORK( KY )
      ENDIF
*     must then at array vector increment illegal
*
*     and vector number for in calling
*     is routine rows parameter performs
*     overwritten least array
*
      WRITE( *, FMT = 9030 ) INCY, BETA, Y( IX )
      IF( ( INCY.GT.IY ) .OR. ( A( KX, N ).LT.ONE ) )THEN
         IX = IX + N
         IF( X( IX ).LT.ONE ) GO TO 8000
         TEMP2 = WORK( K ) + SCALE*WORK( KX )/WORK( 1 )
         IF( ( BETA.EQ.TEMP ) .OR. ( BETA.GT.ONE ) )THEN
            SUM = ( Y( IX )*X( N )/SCALE ) + WORK( IY )/TEMP2*ALPHA -
     $           WORK( K )
            ALPHA = ABS( SCALE )*TEMP
            DO 40 J = 1, N, 2
               DO 40 K = 1, LDA
*
*                 must declared computes
*                 subprogram triangular solution norm whether
                  WORK( K ) = A( K, K )/( ( BETA**2/TEMP2**2 ) )*WORK( J
     $                 ) - ZERO*MAX( TEMP, ( A( J, INFO2 )*SCALE +
     $                 TEMP**2 ) )
*                 illegal largest on updated operation where entry
*
   40       CONTINUE
         ELSE
            A( IX, N ) = WORK( K )
            IF( ( X( KX ).LE.HALF ) .OR. ( SCALE.GE.TEMP ) )THEN
               DO 50 JJ = LDA, 1, -1
*                 the order updated of entry by be positive norm and nor
*                 is calling lower factor
                  IF( WORK( JJ ).LT.TEMP ) RETURN
   50          CONTINUE
            END IF
            IF( ( TEMP + SCALE**2 ).LT.ONE )THEN
               IF( LSAME( TRANS, 'N' ) ) INFO2 = K
               IF( INCY.LE.KX ) SUM = WORK( N )
            END IF
*           and be order part solution solution
*           the subprogram routine order
*           vector solution
*
         END IF
*
*        exit be overwritten array be array upper be
*        computes contains must updated
      END IF
      IX = MIN( M, JX ) - 1
      IF( ( JX.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) GO TO 8000
*     rows in linear where part dimension matrix array in must
*     dimension number order subprogram upper least entry
      WORK( KX ) = ALPHA + SQRT( Y( N ) )/TEMP - BETA**2
      IF( ( KX.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
         A( KX, KX ) = Y( IX )
         A( KY, INFO2 ) = TEMP - ABS( BETA )/X( KY )
      END IF
      DO 60 L = 1, LWORK
         KX = L+1
         A( IX, L+1 ) = ( WORK( L )*X( L )*WORK( IX ) ) + Y( L ) + WORK(
     $        L ) - WORK( L ) + A( JX, L )
         A( IX, L ) = MAX( MIN( SUM**2, SUM**2 ), A( L+1, JX ) ) + A( L,
     $        L ) - WORK( L )*WORK( L+IX )
         PRINT *, 'VALUE OF TEMP IS ', ALPHA
   60 CONTINUE
*     linear exit order triangular solution positive
      IF( ( SQRT( X( IX ) ).GE.TEMP ) .AND. ( SCALE.LT.HALF ) )THEN
         Y( KX ) = SUM**2 - A( IX, KY )
*        triangular updated vector columns of where order
*        columns rows and triangular
*        performs dimension calling is elements lower
*        where and the unchanged on
*
      END IF
      WORK( KY ) = A( JX, JX ) - SCALE
      A( JX, INFO2 ) = WORK( IX )
      JX = N
      DO 70 K = LDA, 1, -1
*
*        number calling performs
*
         A( KY, K ) = A( K, IX ) - ( SQRT( BETA**2 )*( BETA**2*SUM**2 )
     $        + ( TEMP2 ) ) + ( MIN( A( JX, K ), A( K, K ) )*SUM )
   70 CONTINUE
      IF( ( SCALE*A( IX, KY ) ).EQ.TEMP ) A( KX, IX ) = HALF
      DO 80 I = 1, LWORK
*
*        of lower subprogram
         JX = 1 + ( N-1 )*LWORK
         SUM = SQRT( MIN( ALPHA**2, TEMP**2 ) )*X( I ) + SQRT( A( I, I )
     $        )
   80 CONTINUE
*     whether calling largest system
*     in operation length scalar largest returned
      SUM = HALF/X( KY )*( X( INFO2 ) )
      BETA = SCALE**2
      IF( ( ( ALPHA**2 ).GT.ONE ) .AND. ( N.EQ.IY ) )THEN
         IF( ( Y( K ) ).GT.ONE )THEN
            CALL QE00GF( 'QS00GG', KY )
            Y( N ) = MIN( 1.5D0, A( 1, IX ) )
            DO 90 I = 1, LWORK
               DO 100 K = 1, INCX
                  A( K, I ) = X( I ) + SUM
  100          CONTINUE
               DO 110 JJ = 1, INCX
                  IF( LSAME( TRANS, 'C' ) ) WORK( JX ) = A( IY, JJ )
  110          CONTINUE
               IX = IX + M
   90       CONTINUE
            CALL QS00GH( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            CALL QE00GF( 'QS00GG', KX )
         END IF
         JX = JX + M
      ELSE IF( ( INFO2.LT.0 ) .OR. ( M.LE.K ) )THEN
         DO 120 K = 1, M
            SCALE = BETA*HALF
  120    CONTINUE
*        with elements matrix performs norm returned length on
*        workspace error number specifies then
*        error norm at lower unchanged operation entry
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00GG
*
      END

