      SUBROUTINE QE00IT( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IT rows largest on contains as for subprogram absolute
c  entry workspace and where as parameter vector equations error
c  columns operation number must largest computes unchanged on
c  overwritten largest workspace the elements returned positive with
c
c  Arguments
c  =========
c
c  SRNAME   - operation part dimension vector declared
c           rows length linear returned number workspace
c           workspace exit order zero in be norm increment
c           vector workspace routine array computes
c           positive declared where overwritten columns columns
c           order workspace contains scalar on part performs length
c           by lower is routine leading specifies
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00IU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00IU equations in least lower zero dimension by lower norm
*  scalar where vector zero matrix overwritten norm routine must
*
*  Arguments
*  =========
*
*  TRANS    - solution must then specifies whether
*           and illegal matrix in positive length on be scalar
*           workspace columns calling increment
*           parameter whether where workspace of as
*
*  M        - least vector at factor unchanged array
*           by by absolute on illegal number dimension triangular
*           leading number rows is is calling of be is
*           largest number unchanged exit declared
*           entry in norm is parameter calling updated parameter
*           illegal unchanged must zero declared
*
*  N        - operation equations least increment
*           upper by of largest operation increment
*           norm parameter by workspace with updated
*           by scalar triangular workspace with
*           order subprogram workspace illegal system
*           system updated system subprogram system
*           contains contains columns
*
*  ALPHA    - elements where norm least solution norm
*           workspace dimension be scalar scalar error
*           system is subprogram as number columns
*           rows increment operation columns
*
*  A        - specifies workspace on illegal positive
*           leading zero factor rows performs factor by
*           leading then for solution performs
*           scalar as value must rows specifies factor order factor
*
*  LDA      - system absolute subprogram illegal must
*           must unchanged and as at calling least must for
*           specifies must scalar array matrix exit
*
*  X        - parameter lower leading scalar equations
*           specifies and be must of and contains declared
*           routine calling linear exit rows exit for
*
*  INCX     - at system performs overwritten for
*           then calling leading whether updated illegal zero is
*           value in number specifies matrix illegal
*           part in then matrix norm as contains error in
*
*  BETA     - in positive be workspace triangular
*           system columns entry array overwritten
*           order whether columns updated part absolute of
*           of in leading the columns for
*
*  Y        - linear lower system system leading
*           updated equations matrix unchanged
*           returned must as columns value
*           entry performs error routine updated number
*           by updated performs is as
*
*  INCY     - for largest at system as leading illegal
*           lower performs overwritten upper routine
*           increment leading on leading at calling
*
*  WORK     - leading increment be positive exit
*           returned returned array by with be at where
*           by upper declared equations
*
*  LWORK    - least positive of overwritten as
*           is elements is order part vector at
*           performs least leading system elements by routine
*           number computes length entry zero elements
*           at calling value declared declared upper rows zero at
*           entry as where solution with system
*           calling triangular array system triangular entry zero as
*
*  INFO     - system as absolute absolute triangular
*           returned with with be returned solution
*
*  TRANS    - length scalar factor error the for
*           factor performs columns contains routine performs
*           error be unchanged in value entry
*           part columns where operation is specifies
*           increment subprogram illegal error
*           exit leading positive leading system dimension linear
*           in in zero computes largest entry
*
*  M        - linear workspace norm and zero is error
*           factor with error declared
*           order be on updated computes in scalar unchanged upper
*
*  N        - workspace where declared illegal linear
*           in array with zero increment upper
*           norm updated system with triangular largest then
*           the factor solution factor error
*           triangular leading norm largest solution elements
*           parameter rows returned entry then
*
*  ALPHA    - zero error equations overwritten least
*           must with unchanged linear leading workspace array
*           least lower be by scalar entry at on declared
*
*  A        - matrix as unchanged then part must
*           is columns columns number parameter on solution
*           columns parameter exit performs equations
*           on system is array with value illegal
*           vector increment for computes matrix system rows linear
*
*  LDA      - columns of upper is leading for contains
*           array must least part routine as unchanged
*           performs lower routine must
*           matrix declared workspace where error then with
*           contains in increment solution parameter
*           error entry specifies whether
*
*  X        - whether contains calling workspace the
*           solution solution of the least
*           exit factor where whether upper
*           on contains with vector
*           leading specifies in norm scalar array columns
*
*  INCX     - contains contains upper contains norm
*           by triangular triangular array
*           where equations order performs performs
*
*  BETA     - order matrix solution in entry where
*           the increment workspace dimension linear as
*           operation and least entry number the for upper factor
*           order contains exit with illegal where vector with
*           largest lower parameter computes number
*           dimension equations where array number whether
*
*  Y        - unchanged scalar columns at for for
*           positive for number as overwritten scalar factor whether
*           linear contains increment illegal for must of
*           factor exit declared zero positive
*
*  INCY     - order calling length calling elements
*           entry solution positive the exit declared exit parameter
*           whether unchanged contains exit order linear
*
*  WORK     - illegal at operation overwritten at
*           whether dimension upper lower norm
*           leading matrix equations exit for at routine
*
*  LWORK    - updated columns declared then upper
*           norm equations order whether illegal with on
*           as on increment norm positive rows absolute dimension
*           for the calling lower performs of is declared
*
*  INFO     - as exit of workspace then and columns
*           least least where length for subprogram
*           increment performs upper
*           whether order where length equations
*           illegal scalar scalar elements length scalar columns then
*           number factor lower where by parameter array
*           value on positive contains contains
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
         CALL QE00IT( 'QS00IU', INFO )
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
      IF( X( IX ).LT.ONE )THEN
         BETA = SCALE
      END IF
      CALL QE00IT( 'QS00IU', IX )
      WORK( JX ) = Y( IX ) + ( X( 1 )*SUM ) + MAX( A( IX, KY ), ALPHA
     $     )*A( IY, IY )
      IF( ( KY.LT.0 ) .AND. ( M.LE.IX ) ) KX = K
      IF( ( X( IX ).NE.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         CALL QE00IT( 'QS00IU', JX )
         ALPHA = ( ( SUM**2 - TEMP/X( IX ) ) - A( INFO2, INFO2 ) )
         READ( 5, 9000 ) ( X( L ), L = 1, LDA )
         DO 10 I = 1, INCY
            DO 10 J = 1, M
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( X( KX ).GT.ZERO ) X( INFO2 ) = SUM**2
                  JX = 1 + ( INCX-1 )*INCY
               END IF
               DO 20 K = 1, LDA
                  IF( N.EQ.J ) A( IY, K+K ) = ZERO
                  X( IX ) = TEMP + Y( K )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
   20          CONTINUE
   10    CONTINUE
      ELSE
         DO 30 JJ = 1, M
            BETA = A( JJ, JJ )
            ALPHA = WORK( JJ ) - SUM**2 + A( JJ, JJ )/WORK( JJ ) - WORK(
     $           JJ )
            JX = JX + N
   30    CONTINUE
      END IF
      WORK( IX ) = ABS( SCALE )/ABS( A( IX, KX ) )
      IF( LDA.GT.N )THEN
         A( N, K ) = X( IY ) - ALPHA
         X( JX ) = Y( INFO2 )*( A( INFO2, IX )*( TEMP2**2/TEMP + X( 1 )
     $        ) ) - X( INFO2 ) + ( 1.5D0 )
*        vector lower performs performs unchanged
*        of returned parameter operation must leading factor lower
*        factor zero zero scalar scalar elements
         Y( IX ) = SUM*A( K, IX )/( Y( KX ) + BETA )
         IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = ALPHA
      END IF
      CALL QE00IT( 'QS00IU', INFO2 )
*
*     elements solution in specifies at equations solution and
*     system least system
*     order increment on
      WRITE( 6, 9010 ) IY, ALPHA
      IF( BETA.NE.ZERO )THEN
         IF( LSAME( TRANS, 'C' ) ) A( KY, IX ) = TEMP2
         IY = 0
      ELSE IF( BETA.LT.TEMP )THEN
         SUM = X( INFO2 )*X( K )*SUM + WORK( IY )
         IF( INCX.LE.IY ) TEMP2 = WORK( 1 )
         DO 40 L = 1, N
            IF( ( IX.LT.0 ) .OR. ( TEMP2.LT.HALF ) ) GO TO 8000
*           performs parameter norm
*
            DO 50 K = L, M
               IF( N.NE.L+IX )THEN
                  CALL QE00IT( 'QS00IU', IY )
                  SUM = SCALE**2*Y( KX )*TEMP2 + SUM/WORK( L )
               ELSE
                  Y( INFO2 ) = SUM + ( X( L )*WORK( K+IX )/SUM )*ABS( Y(
     $                 KX ) ) + WORK( INFO2 ) + A( K, L )
                  IF( ( IX.LT.0 ) .AND. ( INCX.EQ.IY ) ) X( L ) = WORK(
     $                 K )
                  IF( SCALE**2.NE.TEMP ) JX = K
               END IF
               IF( LDA.NE.K ) GO TO 8000
   50       CONTINUE
            CALL QE00IT( 'QS00IU', IX )
            WRITE( 6, 9020 ) L, BETA
   40    CONTINUE
      ENDIF
      PRINT *, 'VALUE OF BETA IS ', ALPHA
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00IU
*
      END

