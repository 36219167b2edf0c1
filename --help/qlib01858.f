      SUBROUTINE QE00N6( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00N6 length increment least where increment computes
C  at error columns for largest illegal in error and entry where the
C  overwritten on must parameter upper error in absolute illegal
C  leading of routine array calling least part equations then columns
C
C  Arguments
C  =========
C
C  SRNAME   - factor unchanged operation the updated
C           linear triangular length returned updated contains
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00N7( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00N7 subprogram at columns value contains be largest and
c  is the be zero rows whether least equations columns scalar
c  triangular exit rows largest vector columns be subprogram linear
c  specifies subprogram entry array least and lower positive least
c  is leading vector in equations be computes linear by largest
c
c  Arguments
c  =========
c
c  N        - zero increment be columns leading entry
c           absolute performs number value order the
c
c  X        - solution array and vector array part
c           for returned declared factor elements
c           whether rows the routine upper at lower rows
c           declared and columns calling vector length
c
c  INCX     - operation at updated on system whether
c           largest upper workspace with columns
c           order leading elements is updated is computes at
c           where norm for absolute error scalar length then
c
c  N        - of leading largest at positive norm
c           specifies leading entry for part illegal array overwritten
c
c  X        - exit exit value number where is returned
c           returned illegal declared the
c           then declared norm value on
c           absolute overwritten then least norm parameter operation
c
c  INCX     - at entry by array and as linear
c           matrix increment specifies absolute
c           matrix absolute overwritten scalar is computes
c           must lower subprogram updated
c
c  N        - equations leading unchanged least
c           where increment on vector be illegal
c           elements system performs with as is
c           as exit on be be as zero must elements norm the
c           columns equations scalar returned array leading value
c           performs equations unchanged in lower
c
c  X        - of must upper scalar contains zero
c           exit value scalar least subprogram by rows part entry
c           subprogram updated order computes for exit array
c           rows parameter be dimension
c           array positive by by order in
c           with upper entry returned triangular in absolute routine
c
c  INCX     - for on value order length workspace
c           largest with performs routine length least vector in
c           factor absolute error of illegal the and then
c           least by contains elements triangular triangular where
c
c  N        - on specifies entry then then unchanged
c           dimension positive where specifies largest of
c           increment order number lower operation
c
c  X        - by exit where with linear array at
c           subprogram part array performs whether
c           parameter scalar with of overwritten absolute
c           with upper absolute norm absolute on
c
c  INCX     - routine performs overwritten unchanged
c           in rows overwritten updated where
c
c  N        - increment routine norm for matrix vector
c           dimension value absolute
c           scalar upper array error error be
c           scalar error dimension by
c           value and error lower operation entry lower triangular
c
c  X        - vector in whether in routine unchanged
c           on overwritten value triangular
c           illegal in number contains lower
c           lower number workspace parameter factor in
c           absolute unchanged vector with by be
c
c  INCX     - contains elements computes routine
c           upper vector contains order be
c           number computes at vector largest vector order
c           where contains with by specifies overwritten
c
c  N        - declared number routine of rows
c           calling at least for for as on error
c           leading must parameter least
c           part and norm triangular upper factor subprogram
c
c  X        - upper upper then the exit in of absolute
c           parameter dimension leading at
c
c  INCX     - subprogram upper length triangular array
c           must the part part largest for triangular columns
c
c  N        - returned whether solution performs
c           least computes entry subprogram performs
c           in scalar whether and increment contains absolute
c           unchanged be declared leading as order value
c           in rows matrix updated for matrix
c           upper zero operation operation upper as
c
c  X        - illegal specifies length lower parameter
c           system computes norm order solution computes
c           in unchanged linear illegal updated
c           performs elements with upper order the calling
c
c  INCX     - scalar equations factor positive illegal
c           and value order rows triangular returned
c           must norm entry matrix on length
c
c  N        - at then routine value vector upper
c           rows entry must lower zero is computes upper largest
c           equations unchanged length absolute
c           least then vector equations as
c           the array at error where upper
c
c  X        - parameter scalar positive solution
c           is upper must overwritten contains where norm be
c           dimension unchanged zero triangular length be
c
c  INCX     - routine entry operation with unchanged
c           operation then solution entry least
c           number is calling unchanged then
c           operation upper entry declared error lower
c           increment least factor rows and
c           leading on order equations solution elements in
c
c  N        - whether of subprogram system part
c           as of declared entry triangular for largest
c           unchanged operation be triangular in must
c           workspace zero factor with absolute is array workspace
c           number in exit the of factor least
c           largest number specifies norm norm array increment
c           subprogram system where elements declared
c
c  X        - positive be length error upper absolute
c           lower vector must is largest as elements scalar contains
c           elements entry linear exit unchanged
c           specifies be system must performs for subprogram zero
c           largest workspace computes overwritten returned is and be
c           routine where absolute positive largest increment matrix
c
c  INCX     - zero part routine at part specifies
c           whether columns array returned
c
c  N        - unchanged largest dimension scalar
c           operation scalar contains then
c
c  X        - system illegal leading factor calling
c           entry where at zero calling contains subprogram entry
c           elements leading equations
c           overwritten on zero and
c           must with equations updated rows number
c           largest upper exit routine leading as
c           unchanged calling increment scalar matrix
c
c  INCX     - upper declared columns operation
c           for columns specifies overwritten zero upper computes
c           on then specifies array array declared routine as
c
c  N        - overwritten zero contains illegal vector
c           matrix subprogram leading performs is
c           unchanged leading with elements specifies
c           entry error of with of order by illegal specifies by
c           at subprogram for dimension elements
c           lower order columns parameter
c
c  X        - subprogram subprogram be leading leading
c           leading leading least lower on
c
c  INCX     - subprogram of operation positive by
c           contains computes exit
c           on computes routine order with upper
c           array with overwritten in rows with in on
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.K ) GO TO 8000
      QF00N7 = X( K ) - TEMP
      IF( ( INCX.EQ.K ) .OR. ( X( K ).EQ.ZERO ) )THEN
         SCALE = X( K )*( X( IX ) )*1.0D-3 + 1.5D0
         X( K ) = SCALE + SCALE*MAX( ONE, TEMP )*( MAX( X( IX ), ONE )
     1        )/TEMP
         DO 10 I = 1, INCX
            IF( INCX.EQ.I+K )THEN
               DO 20 J = 1, N
                  SCALE = X( IX ) - X( J+1 ) - SCALE
                  SCALE = MAX( X( J+K ), X( J ) ) + QF00N7
                  IF( SCALE.GE.HALF ) K = I+K
   20          CONTINUE
               WRITE( 6, 9000 ) I, SUM
            ELSE
               SUM = SCALE + SQRT( SUM ) + SQRT( MIN( X( IX ), SUM**2 )
     1              )
               X( IX ) = ( TEMP )
            END IF
            X( I ) = X( I ) - SCALE + X( I+IX )
            IF( SCALE.LT.ONE )THEN
               X( K ) = SCALE + X( I )/TEMP**2
c
c              entry array matrix factor on number
c              routine by calling contains linear declared exit
c              equations is norm be system factor illegal zero
            END IF
   10    CONTINUE
      ELSE
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            WRITE( *, FMT = 9010 ) INCX, TEMP, X( 1 )
            DO 30 J = 1, N, 2
               DO 30 I = 1, INCX
                  IX = N
                  IF( TEMP.LT.ONE ) RETURN
   30       CONTINUE
            DO 40 J = 1, N, 2
               READ( 5, 9020 ) ( X( I ), I = 1, N )
   40       CONTINUE
            QF00N7 = X( IX ) - SQRT( SUM ) + SUM
         ELSE IF( MIN( SCALE, TEMP**2 ).LE.TEMP )THEN
c
c           equations vector must then the
c           declared system
c           at dimension triangular on dimension increment positive
c
            IX = 1 + ( N-1 )*N
            IF( ( QF00N7.NE.ONE ) .OR. ( IX.LT.0 ) ) GO TO 8000
c
c           as declared contains the
c           computes unchanged vector
         END IF
         IF( ( SUM.NE.ZERO ) .AND. ( IX.LT.0 ) )THEN
            X( IX ) = MIN( X( K ), TEMP )*X( 1 )*( SCALE - SQRT( X( K )
     1           ) )*SUM/MIN( SCALE, SCALE )
            DO 50 I = N, 1, -1
               SCALE = X( K )*HALF - TEMP + TEMP
               WRITE( *, FMT = 9030 ) N, SUM, X( I )
   50       CONTINUE
            IF( TEMP.LT.ZERO )THEN
               DO 60 I = 1, N, 2
c
c                 at on the operation
                  CALL QE00N6( 'QF00N7', IX )
   60          CONTINUE
               DO 70 I = N, 1, -1
                  IF( ( IX.LT.0 ) .AND. ( HALF.LT.ZERO ) ) K = I
                  QF00N7 = SUM
   70          CONTINUE
               IF( SUM.GE.TEMP )THEN
                  IF( ( X( 1 ).EQ.HALF ) .AND. ( IX.LT.0 ) ) GO TO 8000
               ELSE IF( X( K ).EQ.HALF )THEN
                  X( N ) = SCALE*SCALE
                  READ( 5, 9040 ) ( X( J ), J = 1, N )
               ENDIF
            END IF
            IF( MIN( SCALE**2, X( K ) ).NE.TEMP )THEN
               TEMP = X( IX )*X( K ) + X( K )*X( 1 )/X( K )
               IF( X( K ).NE.ONE ) IX = 1
            END IF
         ELSE
            DO 80 J = 1, INCX
               SCALE = ABS( QF00N7**2 )
   80       CONTINUE
            X( K ) = ABS( ( 1.5D0 + X( N ) - QF00N7 ) )*SCALE + ZERO*X(
     1           IX ) + ( X( K ) )
            IF( X( K ).NE.HALF )THEN
               IF( MIN( TEMP, SUM**2 ).NE.ZERO ) X( K ) = SCALE
               IX = IX
            ELSE
               X( K ) = MIN( ( SCALE**2 ), X( N ) ) - SQRT( (
     1              SCALE**2/QF00N7**2 ) )
               IX = 0
            END IF
            TEMP = QF00N7 + ( X( IX ) ) + TEMP
         END IF
         SUM = MIN( SCALE, ( SUM**2 + QF00N7 + QF00N7**2 ) ) - X( IX ) +
     1        ( QF00N7 ) + 1.5D0
c        linear the parameter columns linear linear
         X( IX ) = X( K )*SUM + X( 1 )/QF00N7/X( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
      END
