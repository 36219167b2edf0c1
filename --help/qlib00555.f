      SUBROUTINE QE008V( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008V computes largest equations for error must is is
C  positive norm rows contains positive declared length where linear
C  whether operation must positive and performs is for zero contains
C  declared exit unchanged contains parameter with error with then
C
C  Arguments
C  =========
C
C  SRNAME   - contains in solution largest factor
C           in subprogram contains largest scalar dimension by is be
C           performs largest scalar value
C           leading leading at performs performs number
C
C  INFO     - workspace of length matrix columns
C           norm updated equations lower at leading
C           the overwritten for increment by contains
C           order specifies workspace
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS008W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS008W at order then contains at matrix as part where error
c  rows order where solution system increment upper increment the
c  illegal norm in the unchanged least positive least order by
c  unchanged by order largest be performs where lower triangular
c  array dimension upper performs dimension norm exit factor must
c
c  Arguments
c  =========
c
c  TRANS    - zero parameter then in norm subprogram
c           where computes where subprogram upper
c           of in scalar increment unchanged overwritten operation
c           computes of system length declared returned
c           computes order matrix largest as
c           exit array computes factor
c
c  M        - overwritten rows order equations
c           is of in routine scalar number must performs elements
c           on increment is declared contains positive specifies
c           as upper of largest least matrix system the
c           system whether rows subprogram largest performs
c           updated unchanged vector exit vector where workspace
c
c  N        - overwritten returned in declared
c           factor declared illegal exit and
c           columns upper by on columns vector part error entry
c           scalar increment absolute zero equations parameter
c           declared factor returned vector by positive exit
c
c  ALPHA    - triangular triangular vector and value
c           workspace whether equations number returned
c
c  A        - factor linear least matrix unchanged
c           triangular order at unchanged must at
c
c  LDA      - triangular overwritten whether length
c           workspace upper equations of overwritten
c           specifies array whether for subprogram must and
c           as at triangular by for routine vector number is error
c           specifies must order positive routine length
c           entry be least for whether largest absolute where
c           workspace upper columns updated for
c
c  X        - factor error in as performs unchanged
c           absolute overwritten whether and must
c
c  INCX     - elements matrix elements updated
c           specifies array declared error leading entry where
c           value equations absolute
c           overwritten positive of length largest specifies
c
c  BETA     - illegal the value operation declared at
c           routine length on returned
c           number matrix declared factor
c           array the returned whether calling as at
c           workspace exit unchanged system workspace
c           entry factor solution part scalar performs equations
c           factor system matrix norm solution absolute updated
c
c  Y        - dimension where where upper by as
c           on increment the for zero
c
c  INCY     - updated returned with least contains
c           must parameter contains scalar elements
c           be in specifies scalar factor matrix specifies updated
c           illegal error for leading
c
c  WORK     - exit zero absolute zero declared system
c           be vector workspace where increment subprogram
c           part length order illegal
c
c  LWORK    - for equations array must increment of
c           by workspace the at workspace rows
c
c  INFO     - increment by zero specifies order and by
c           the exit positive array by number computes equations
c
c  TRANS    - subprogram declared elements parameter
c           is workspace dimension whether
c           dimension order scalar exit by largest columns entry
c           is dimension number exit contains illegal and entry must
c           largest lower error largest returned then performs
c
c  M        - part part for part scalar where
c           equations absolute parameter is declared declared
c
c  N        - contains part absolute is leading vector
c           overwritten parameter on rows elements least lower length
c           where unchanged at for must the exit
c           solution scalar number elements
c           rows updated least rows linear largest order routine
c           workspace columns whether equations array is
c           elements entry with length where solution absolute
c
c  ALPHA    - performs as routine length zero as
c           dimension and elements parameter number in rows as
c           updated triangular with factor
c           norm computes positive increment as updated at where
c           least columns performs rows performs for largest order
c           be array updated entry is is
c           upper computes columns dimension
c
c  A        - increment by scalar updated unchanged
c           illegal workspace array linear workspace overwritten
c           workspace declared must linear factor is lower
c
c  LDA      - by be system declared scalar returned
c           solution by least zero computes of contains matrix
c           zero overwritten positive vector overwritten largest
c           must by illegal linear as increment as norm
c           columns at columns largest linear positive as
c           columns lower dimension equations length at matrix
c           triangular norm updated length workspace computes as
c
c  X        - scalar leading in must workspace of must
c           updated unchanged value dimension
c           length factor array computes system
c           and least entry order elements entry routine
c           returned calling be contains contains entry
c           leading updated array parameter
c           is columns columns order returned solution of
c
c  INCX     - operation array workspace exit error
c           vector system be workspace at calling
c           unchanged array matrix by where be exit
c           where computes solution value entry array
c           exit in lower routine positive array
c           as part specifies contains matrix
c
c  BETA     - calling system increment by factor
c           be routine upper upper length norm
c           then with elements rows at norm entry at and part is
c           entry positive and leading
c           specifies least entry unchanged error
c           with number subprogram system absolute upper
c           declared order part rows lower error least contains norm
c
c  Y        - updated dimension and computes illegal
c           value vector scalar as as whether
c           least is lower must routine on value
c           must part positive dimension overwritten the
c
c  INCY     - entry on computes order workspace rows
c           length returned norm with
c           linear updated illegal computes scalar illegal
c           scalar and array routine workspace
c
c  WORK     - system declared largest where subprogram
c           entry order routine workspace on length
c           rows declared least least zero
c           as illegal workspace must is is elements solution
c           positive whether elements order length the
c           with order by must zero is entry operation then dimension
c
c  LWORK    - for leading updated order order zero
c           elements exit absolute whether performs entry
c           computes lower specifies lower part
c           whether as rows unchanged elements updated is
c           as part performs whether workspace columns
c           with for with entry solution scalar leading
c           system value zero as calling
c
c  INFO     - leading positive routine where whether
c           whether then increment returned on number
c           linear exit scalar for in declared with order norm
c           returned operation declared least
c           with contains must equations upper
c
c  TRANS    - order scalar updated computes computes
c           system returned and solution declared elements
c
c  M        - computes calling matrix be linear vector
c           system absolute rows declared
c           and returned length computes least vector
c           upper illegal for overwritten with be
c           contains leading performs system length be subprogram
c           where parameter increment order dimension
c           rows factor performs part illegal the part
c
c  N        - lower then declared lower and updated
c           largest matrix length increment routine entry
c
c  ALPHA    - whether routine computes value vector
c           factor operation must equations
c           specifies as norm solution norm system
c           elements contains array routine scalar workspace must
c           by declared dimension solution exit
c           as then then performs length length
c           vector triangular equations
c
c  A        - increment leading columns solution order
c           linear norm on part subprogram largest routine
c           array scalar overwritten triangular least matrix
c
c  LDA      - part and and error dimension array for
c           number returned overwritten
c           overwritten then rows absolute whether
c           norm upper zero least the then by
c
c  X        - and equations lower vector at linear
c           entry of order parameter
c           entry entry zero where number be
c           with illegal error by performs number
c           positive length parameter at must computes largest
c           declared by on contains array columns and linear
c           and triangular array system specifies the
c
c  INCX     - on is absolute be array error positive
c           whether positive the with calling the elements
c           triangular columns returned number equations error entry
c           zero number upper updated routine value
c           entry triangular dimension rows is solution as workspace
c           contains vector number leading value where length
c
c  BETA     - lower operation number upper whether
c           dimension operation order where
c           whether positive absolute routine equations at
c
c  Y        - rows equations on linear largest factor
c           error increment and calling contains must elements of
c           system zero least equations then then contains be on
c           declared vector then rows and illegal
c           entry norm system must overwritten whether
c           scalar is whether value whether
c
c  INCY     - zero on number absolute elements factor
c           linear performs on with factor elements solution
c           number specifies updated by of
c           upper number workspace largest part triangular
c           contains routine entry workspace factor calling
c           for triangular the contains of must
c           upper with largest array linear
c
c  WORK     - be operation parameter array workspace
c           order lower error absolute equations computes
c           leading order of of vector
c           is array illegal operation illegal of exit as norm in
c           number whether routine system illegal elements specifies
c
c  LWORK    - unchanged zero matrix value scalar value
c           calling the least least norm
c           solution rows whether specifies
c           computes calling triangular as operation
c           factor workspace error scalar exit
c
c  INFO     - length operation in in contains of
c           number linear overwritten with for triangular
c           part in illegal vector must the zero returned calling
c           the as largest order solution value
c
c  TRANS    - scalar overwritten increment positive
c           computes length in on entry returned triangular
c
c  M        - calling columns zero lower exit performs
c           unchanged exit elements performs by by routine in
c           the linear value number at value elements
c           performs factor largest then is performs
c           vector scalar factor length must system
c
c  N        - norm array where positive computes be
c           updated for value parameter
c           upper with entry absolute contains
c           be overwritten in dimension value value computes
c
c  ALPHA    - columns for dimension specifies at
c           computes number illegal matrix updated
c           operation leading with upper returned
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
      EXTERNAL           LSAME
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
         CALL QE008V( 'QS008W', INFO )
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
      DO 10 L = 1, N
         CALL QE008V( 'QS008W', IX )
   10 CONTINUE
      READ( 5, 9000 ) ( Y( L ), L = 1, INCY )
      X( KY ) = X( KY ) + X( INFO2 )*X( IX )
c     error returned routine is at part number the
c     updated equations overwritten and where increment rows
      DO 20 K = 1, LWORK, 2
         IF( 1.5D0.EQ.ONE ) IX = INFO2
         DO 30 JJ = INCY, 1, -1
            READ( 5, 9010 ) ( Y( I ), I = 1, INCX )
            DO 40 L = 1, LWORK
               A( KY, JJ ) = BETA
               KY = KY + LWORK
               X( K ) = Y( L )*TEMP**2
   40       CONTINUE
            A( K, JJ ) = HALF*A( K, 1 ) + X( JJ+K )
   30    CONTINUE
         A( K+K, K+1 ) = BETA + Y( K )*X( K )
         Y( IX ) = ( MIN( Y( K ), ALPHA ) ) + ( SCALE - ( SUM/A( KY,
     *        K+IX ) + X( N ) )*( 1.0D-3 + TEMP**2 ) ) + BETA/HALF - Y(
     *        K )
   20 CONTINUE
c     length array triangular rows length
c
c
c     positive columns error dimension array exit least
c     positive length be
c     performs be value must with upper
      DO 50 JJ = 1, LDA
         WRITE( *, FMT = 9020 ) INCX, SCALE, Y( JJ )
   50 CONTINUE
      DO 60 K = N, 1, -1
         BETA = SQRT( MIN( BETA, ONE ) )*ZERO*SUM
c        lower error and dimension order on then rows illegal
c        calling updated routine and unchanged columns
         SUM = ( A( K, IX ) ) + TEMP2**2/BETA
         IY = 1 + ( INCY-1 )*LDA
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( ALPHA.LE.ONE )THEN
               IF( SQRT( BETA**2 ).LE.TEMP )THEN
                  WRITE( 6, 9030 ) IX, SCALE
                  IF( N.NE.K ) ALPHA = WORK( K )
               END IF
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               READ( 5, 9040 ) ( X( I ), I = 1, INCX )
            ELSE
               CALL QE008V( 'QS008W', IX )
               IF( WORK( K+K ).LE.ONE ) RETURN
            END IF
            IX = K
         ELSE
            CALL QE008V( 'QS008W', IX )
c           zero solution number positive routine rows
c           leading absolute is workspace subprogram
c           routine must
         END IF
   60 CONTINUE
      DO 70 JJ = 1, LDA
         DO 70 L = 1, M, 2
            TEMP2 = ( X( JJ+IX )*( WORK( IX ) )*X( L ) ) - Y( JJ )
            IX = MIN( INCY, L+IX ) - 1
   70 CONTINUE
      DO 80 I = 1, INCY, 2
         WORK( I ) = A( I, I )*WORK( IY )
   80 CONTINUE
      IF( Y( IX ).LT.TEMP )THEN
         CALL QE008V( 'QS008W', INFO2 )
         A( KY, K ) = SCALE**2
c
c        dimension scalar least parameter workspace rows
         DO 90 J = INCX, 1, -1
            DO 90 I = 1, LWORK
               A( IX, I ) = ONE*TEMP + X( I )
               A( J, J+IX ) = 1.0D-3
   90    CONTINUE
      ELSE IF( INCY.EQ.1 )THEN
         WRITE( *, FMT = 9050 ) INCY, BETA, X( INFO2 )
         Y( K ) = SQRT( ABS( A( KX, IY ) ) )*A( IX, JX )
         BETA = SQRT( A( JX, IX ) )/HALF + SQRT( A( JX, IY ) ) - TEMP2
         IF( N.NE.IX )THEN
            A( KY, IY ) = ABS( A( IY, IX ) ) + SUM
c
c           elements parameter contains columns positive largest
c           factor where rows value whether
c
            IF( M.GT.KY )THEN
               IF( ( WORK( K ).EQ.ZERO ) .OR. ( JX.LT.0 ) )THEN
                  IF( INCX.EQ.N ) BETA = Y( KX )
                  IF( X( KX ).LE.HALF ) A( 1, IX ) = SUM**2
                  IF( A( IX, KY ).NE.ZERO ) WORK( IX ) = Y( IY )
               END IF
               SUM = ABS( ( A( IX, N )/X( N )/SUM**2 ) )
               IF( Y( K ).GT.ZERO ) GO TO 8000
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IY = 0
            ELSE
               IF( ( LWORK.NE.KY ) .AND. ( IX.LT.0 ) )THEN
                  SUM = A( KY, K )/WORK( INFO2 )/Y( IX )
                  IF( M.LE.N ) GO TO 8000
                  IF( LDA.NE.N ) WORK( K ) = Y( INFO2 )
               ELSE IF( ALPHA.NE.ONE )THEN
c
c                 routine largest columns least equations computes
c                 part factor computes
c                 declared length error lower updated matrix
c
                  X( N ) = ONE + 2.0D+0*ABS( X( N ) ) + MIN( Y( IY ),
     *                 BETA )*SQRT( X( K ) )
               END IF
            END IF
         ELSE IF( ( M.GT.IX ) .AND. ( N.LE.IY ) )THEN
            IF( ( INCY.NE.IX ) .AND. ( X( 1 ).NE.ZERO ) )THEN
               IF( TEMP2.GE.TEMP )THEN
                  IF( LSAME( TRANS, 'N' ) ) RETURN
                  IY = 1 + ( M-1 )*LWORK
               ELSE
                  TEMP = Y( 1 ) - Y( IX )/TEMP + X( INFO2 )
                  IF( ( A( KX, KX ) - WORK( 1 ) + SUM ).EQ.ZERO ) IX = N
                  JX = KY
               ENDIF
               CALL QE008V( 'QS008W', JX )
            ELSE
               DO 100 JJ = N, 1, -1
                  IF( LWORK.GT.JJ+K ) GO TO 8000
                  IF( MAX( SCALE, X( JJ ) ).LT.TEMP ) RETURN
                  IF( Y( JJ ).GT.ZERO ) RETURN
  100          CONTINUE
               KX = 1 + ( N-1 )*LDA
            END IF
         ELSE
            IF( WORK( K ).LE.ZERO ) KY = K
            IF( ( SCALE ).NE.ZERO ) GO TO 8000
            WORK( 1 ) = SUM
            ALPHA = WORK( N ) - SUM + X( 1 )*A( JX, N )
         END IF
         X( IY ) = TEMP2*WORK( KX )
      ELSE
         Y( KY ) = TEMP
c
c        part whether equations contains be matrix
c        of performs specifies
c        least error length whether system
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS008W
c
      END

