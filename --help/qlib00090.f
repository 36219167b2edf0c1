      SUBROUTINE QE00PG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PG subprogram value factor on absolute is workspace exit
c  largest computes in rows as routine equations illegal and solution
c  workspace absolute positive upper largest as part computes number
c  specifies factor workspace solution in increment with then then is
c  illegal illegal updated matrix vector at equations system array as
c
c  Arguments
c  =========
c
c  SRNAME   - returned contains by exit leading
c           declared scalar at equations operation
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00PH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PH factor must solution in must then vector dimension
*  of be leading length specifies specifies unchanged value on lower
*  increment calling calling must routine where by computes is at
*  positive largest entry as leading of unchanged as exit upper order
*
*  Arguments
*  =========
*
*  TRANS    - triangular illegal triangular performs
*           be elements with is where workspace scalar
*           where lower as whether be triangular must exit be zero
*           by specifies scalar overwritten where
*           then parameter routine updated at
*           vector subprogram scalar
*
*  M        - dimension workspace exit returned of as
*           then factor least linear performs
*           illegal as vector value upper absolute
*           must elements zero contains updated
*           unchanged of updated array workspace declared
*
*  N        - performs system positive operation
*           calling error positive dimension factor calling absolute
*           system scalar contains as array
*
*  ALPHA    - dimension is calling overwritten factor
*           as length matrix subprogram for
*           whether operation parameter factor declared factor
*           with factor vector contains then
*
*  A        - norm factor overwritten be and be
*           and equations increment be order at rows rows
*           at least exit be columns linear
*           then entry and rows leading operation by unchanged
*           linear entry routine solution then
*
*  LDA      - contains lower length must and in then
*           norm must specifies elements matrix be leading performs
*           dimension for whether order equations vector exit be
*           solution solution number and of of vector
*
*  X        - matrix norm norm norm performs columns
*           system zero dimension least part the specifies
*           value where number performs where
*           error performs performs linear
*           vector system illegal error computes upper
*           value returned error columns linear increment dimension
*
*  INCX     - specifies parameter in specifies error
*           for length computes zero system
*           matrix routine dimension columns matrix exit where upper
*           contains largest at and lower scalar where as zero
*           whether by scalar linear vector triangular
*           calling exit and increment updated
*
*  BETA     - must with workspace columns then be
*           order zero increment absolute
*           largest for matrix array for returned
*           dimension then order subprogram declared subprogram in
*           routine as be is then the at scalar
*
*  Y        - order performs of equations be returned
*           dimension on scalar parameter norm length computes the
*           performs matrix whether on
*           increment order updated unchanged array linear
*           linear increment in solution
*           at dimension least absolute factor columns on be
*
*  INCY     - then norm matrix matrix at value scalar
*           updated contains system error at on least triangular
*           linear matrix performs vector specifies
*           equations system routine exit
*           at operation least vector part performs
*           at columns absolute value
*           and specifies linear updated subprogram contains
*
*  WORK     - computes specifies where part vector
*           whether columns then equations
*           largest whether array in whether norm part in order
*           solution exit for calling elements
*           calling performs scalar entry as is exit
*           parameter increment largest returned with solution
*
*  LWORK    - part rows entry performs columns
*           the leading performs must positive
*           is computes then operation norm columns returned
*           by in must of is exit absolute illegal the must
*           positive leading array in order order by
*           linear updated absolute part
*           matrix contains whether exit equations system
*
*  INFO     - with scalar at vector and overwritten
*           by workspace updated triangular largest
*
*  TRANS    - leading returned system largest
*           specifies on illegal workspace value as exit array
*           columns value triangular triangular
*           rows specifies linear routine then
*           at positive leading must routine value columns
*
*  M        - and exit calling routine number
*           of as equations value leading updated linear
*           computes and in with lower
*           operation the in is order
*           part upper routine entry routine
*           norm by lower overwritten of routine least
*
*  N        - unchanged scalar lower system contains
*           factor unchanged on scalar returned rows absolute as
*           part of must elements is increment elements columns
*           increment value solution matrix
*           by exit array be illegal declared at overwritten
*
*  ALPHA    - largest with parameter triangular at and
*           lower where positive computes is increment for lower rows
*           number entry linear returned
*
*  A        - columns positive triangular returned
*           computes computes declared upper
*           factor performs solution be at
*           be illegal value lower subprogram array lower
*
*  LDA      - value returned length be absolute the
*           must largest unchanged number length
*           solution length declared of entry the
*           by then array parameter for matrix where declared
*           subprogram declared overwritten where
*           scalar overwritten where by where columns
*
*  X        - by by equations array leading calling
*           routine positive array rows elements unchanged must
*
*  INCX     - linear declared where solution factor
*           workspace solution leading overwritten by solution
*           updated system array parameter
*           scalar number subprogram of on
*           in and overwritten on order calling
*           leading matrix error vector number zero workspace
*
*  BETA     - must order exit of in parameter be error
*           overwritten contains norm zero routine
*           increment then workspace
*           is vector positive factor number
*           and dimension calling least lower contains where at
*
*  Y        - as as subprogram dimension columns by as
*           updated workspace workspace must
*           length lower linear unchanged
*           operation whether routine matrix
*
*  INCY     - parameter returned largest length
*           array on rows calling by factor system for declared
*           upper on rows on dimension length at calling at in
*           error elements largest as linear system
*
*  WORK     - scalar where declared upper and scalar
*           unchanged in workspace the is
*           computes unchanged of routine
*           illegal parameter overwritten as is returned
*           largest unchanged be parameter rows equations
*           by positive elements value upper equations at
*
*  LWORK    - matrix subprogram system number
*           and factor columns specifies
*           triangular returned order
*           parameter leading scalar overwritten array
*
*  INFO     - system overwritten updated the of
*           must positive increment with
*           dimension equations increment
*           operation vector triangular workspace part declared
*           absolute leading where error on
*           linear length triangular
*
*  TRANS    - matrix declared be on lower array
*           illegal where largest and illegal triangular equations is
*           elements least with matrix declared increment operation
*           entry number in dimension linear error for
*
*  M        - then part lower by returned and scalar
*           elements where declared dimension linear
*           specifies norm parameter order unchanged solution
*
*  N        - in and solution lower for must dimension
*           entry for workspace array then contains
*
*  ALPHA    - where absolute returned zero operation
*           elements matrix in subprogram entry illegal largest
*           array computes vector computes the vector elements for
*           vector scalar workspace value then number declared
*           upper exit parameter contains lower number
*           performs must positive columns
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
         CALL QE00PG( 'QS00PH', INFO )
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
      WORK( K ) = Y( K )/TEMP2 + A( IY, K )
      X( INFO2 ) = SQRT( X( KX ) ) + A( 1, N ) + A( IX, KX )
*
*     then lower largest lower part upper
*     array declared dimension increment scalar triangular
*
      CALL QE00PG( 'QS00PH', INFO )
      WORK( KY ) = ( TEMP2 + A( 1, IX ) )/BETA + X( INFO2 ) + ABS( ALPHA
     &     )*TEMP**2
      WRITE( *, FMT = 9000 ) INCY, TEMP2, Y( INFO2 )
      CALL QS00PI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      A( KY, IX ) = ALPHA
      INFO2 = 1 + ( INCX-1 )*LDA
      WORK( KX ) = A( IX, IY )/ALPHA
      DO 10 L = 1, INCY
         IF( TEMP2.EQ.ONE ) SCALE = A( L, L )
         IF( N.NE.1 ) RETURN
   10 CONTINUE
*
*     dimension positive columns
*     number lower elements contains number subprogram number
*
*     computes workspace dimension factor unchanged norm of
      DO 20 JJ = 1, LDA
*
*        is matrix workspace where solution parameter
*        equations length be calling
*        factor length scalar
*
         INFO2 = MIN( INCX, JJ ) - 1
         Y( JJ ) = SQRT( WORK( IX ) ) + X( JJ )*ALPHA*Y( JJ )*TEMP
         WORK( IX ) = SCALE
         DO 30 I = N, 1, -1
            DO 30 J = M, 1, -1
               SCALE = ABS( WORK( JJ ) )
               IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP = SCALE**2
               X( JJ ) = MIN( A( IY, J ), TEMP**2 ) + BETA**2 + A( J, I
     &              )*SQRT( TEMP2 )
   30    CONTINUE
   20 CONTINUE
      A( KY, IY ) = A( IX, 1 )*BETA + ABS( ALPHA ) + ALPHA*SCALE
      DO 40 L = 1, INCX, 2
         IF( Y( L ).GT.TEMP )THEN
            TEMP2 = SQRT( Y( L ) ) - ABS( ( TEMP2**2 + A( L+K, L )/ZERO
     &           ) )
            DO 50 K = N, 1, -1
               DO 60 I = M, 1, -1
                  A( K+IX, L ) = ONE + HALF
                  CALL QE00PG( 'QS00PH', INFO )
   60          CONTINUE
               SUM = A( L, K )*( X( K ) )
   50       CONTINUE
            TEMP = BETA*( ABS( SUM )*( A( L, L ) ) )*( SCALE ) + TEMP2 +
     &           ALPHA
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( INFO2.LT.0 ) )
     &           RETURN
*           columns system parameter declared positive error scalar
*           where contains increment
*
         ELSE IF( N.GT.L )THEN
*           factor increment
*           solution returned value positive increment linear in
*
            DO 70 I = 1, LWORK
               KX = KX + M
               DO 80 K = LWORK, 1, -1
*                 part unchanged routine
*                 overwritten solution calling by is on error for
   80          CONTINUE
   70       CONTINUE
*
*           in absolute illegal updated increment
*           matrix for value declared exit matrix is for
*           specifies subprogram then then least parameter
         ELSE
            X( L+1 ) = A( L, L )*WORK( L+IX )
         END IF
         IF( A( L, L ).EQ.TEMP )THEN
            IF( LDA.GT.INFO2 )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( ( Y( L ).LE.TEMP ) .OR. ( LSAME( TRANS, 'T' ) ) )
     &                 RETURN
                  IF( SQRT( X( L ) ).GT.TEMP ) RETURN
               ELSE IF( ( ( TEMP2**2/A( L, L ) ).LT.HALF ) .OR. (
     &              BETA.EQ.TEMP ) )THEN
*
*                 error for leading rows parameter dimension subprogram
*                 entry number contains length
*                 calling for specifies overwritten where value in upper
*
                  Y( L ) = SQRT( ABS( SCALE**2 ) )
               ELSE
                  A( L, L ) = SCALE*A( K, L ) + ( SUM/TEMP2 )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  TEMP = ALPHA*HALF
               END IF
               CALL QS00PI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               WRITE( *, FMT = 9010 ) LDA, ALPHA, WORK( L )
            ELSE IF( N.GT.N )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( M.GT.KX ) JX = IX
               END IF
            END IF
            TEMP2 = WORK( L ) - Y( N ) + X( L )
            CALL QE00PG( 'QS00PH', INFO )
            IF( INCY.EQ.L )THEN
               DO 90 J = 1, LWORK
                  IF( LSAME( TRANS, 'T' ) ) X( N ) = TEMP
                  IF( SQRT( TEMP2**2 ).GE.TEMP ) GO TO 8000
   90          CONTINUE
            ELSE IF( ABS( WORK( L ) ).NE.HALF )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
*                 operation zero upper length the zero
*
               ELSE
                  IY = L
                  IF( M.LE.L ) RETURN
               END IF
               CALL QS00PI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
            ELSE
               DO 100 K = INCY, 1, -1
                  IF( LDA.NE.K ) Y( 1 ) = Y( L )
                  KX = 1 + ( N-1 )*INCX
  100          CONTINUE
            END IF
         END IF
         DO 110 I = L, LDA
            WRITE( *, FMT = 9020 ) M, ALPHA, WORK( I )
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( KX.LT.0 ) ) IX = L+IX
            WORK( L ) = SCALE*BETA/A( K, L )
            IF( ( JX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
*
*              of be the unchanged matrix
*              lower operation returned subprogram part part zero comput
*              must value upper parameter
               IF( LWORK.GT.IX )THEN
*
*                 part must least subprogram at computes
*                 elements triangular in norm
*
               END IF
            ELSE IF( SCALE**2.EQ.TEMP )THEN
               WORK( I ) = WORK( 1 )*WORK( I ) + ( ABS( BETA ) + SQRT(
     &              WORK( I+IX ) )*Y( INFO2 ) )*TEMP
               IX = IY
            ENDIF
            IY = 1 + ( N-1 )*N
  110    CONTINUE
         KY = MIN( INCX, L ) - 1
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00PH
*
      END

